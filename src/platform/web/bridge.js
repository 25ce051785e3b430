// The page's side of the bridge, in place before any of the page's own scripts run.
//
//     QuorinBridge.call("setH5TitleHandler", {title_name: "标题"}, reply => { ... });
//     QuorinBridge.onMessage = (data, reply) => { ... };
(() => {
    "use strict";

    const awaited = new Map();
    let lastId = 0;

    const post = message => dispatchEvent(new CustomEvent("quorin:to-app", {detail: JSON.stringify(message)}));

    const bridge = {
        call(handler, data, onReply) {
            const id = ++lastId;
            if (typeof onReply === "function")
                awaited.set(id, onReply);
            post({id, handler, data});
        },
        onMessage: null,
    };

    addEventListener("quorin:to-page", event => {
        const message = JSON.parse(event.detail);
        if ("replyTo" in message) {
            const onReply = awaited.get(message.replyTo);
            awaited.delete(message.replyTo);
            onReply?.(message.data);
        } else {
            bridge.onMessage?.(message.data, data => post({replyTo: message.id, data}));
        }
    });

    window.QuorinBridge = bridge;
})();
