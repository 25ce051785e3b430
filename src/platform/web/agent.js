// The application's agent in the top page. It runs in a script world of its own, where the page can
// neither read its key nor change what it sees, so what it reports (the origin above all) can be trusted.
key => {
    "use strict";

    const documentId = crypto.getRandomValues(new Uint32Array(4)).join("-");
    const report = message => console.debug(key + JSON.stringify(message));
    // The server has begun to answer.
    report({arrived: location.href});

    addEventListener("quorin:to-app", event => {
        if (typeof event.detail === "string")
            report({bridge: event.detail, document: documentId, origin: window.origin});
    });

    // A page that is off the screen draws no frames, hence the time limits.
    const within = (limit, start) => new Promise(resolve => {
        setTimeout(resolve, limit);
        start(resolve);
    });
    const painted = () => within(200, done => requestAnimationFrame(() => requestAnimationFrame(done)));

    function scrollerAt(x, y, horizontal) {
        for (let node = document.elementFromPoint(x, y); node; node = node.parentElement) {
            const style = getComputedStyle(node);
            const hasRoom = horizontal ? node.scrollWidth > node.clientWidth : node.scrollHeight > node.clientHeight;
            if (hasRoom && /auto|scroll/.test(horizontal ? style.overflowX : style.overflowY)
                && node !== document.documentElement && node.scrollHeight !== document.scrollingElement.scrollHeight)
                return node;
        }
        return window;
    }

    function visibleTexts() {
        const pieces = [];
        const add = (text, element, rects, isName = false) => {
            text = text?.replace(/\s+/g, " ").trim();
            if (!text)
                return;
            // Of a text that wraps, the first line that is on the screen and not covered.
            for (const {x, y, width, height} of rects) {
                const top = width && height && document.elementFromPoint(x + width / 2, y + height / 2);
                if (top && (element.contains(top) || top.contains(element)))
                    return pieces.push({text, x, y, width, height, isName});
            }
        };
        const walker = document.createTreeWalker(document, NodeFilter.SHOW_TEXT | NodeFilter.SHOW_ELEMENT);
        const range = document.createRange();
        while (walker.nextNode()) {
            const node = walker.currentNode;
            const element = node instanceof Element ? node : node.parentElement;
            if (getComputedStyle(element).visibility !== "visible")
                continue;
            if (node !== element) {
                range.selectNodeContents(node);
                add(node.data, element, range.getClientRects());
                continue;
            }
            if (node.matches("input, textarea"))
                add((node.type !== "password" && node.value) || node.placeholder, node, node.getClientRects());
            add(node.ariaLabel || node.alt, node, node.getClientRects(), true);
        }
        return pieces;
    }

    let scroller = window;

    const commands = {
        deliver(target, json) {
            if (!target || target === documentId)
                dispatchEvent(new CustomEvent("quorin:to-page", {detail: json}));
        },
        grab(x, y, horizontal) {
            scroller = scrollerAt(x, y, horizontal);
        },
        scroll(left, top) {
            scroller.scrollBy({left, top, behavior: "instant"});
        },
        // Answers whether the tap has put the cursor into a text input.
        async awaitTap() {
            await within(500, done => addEventListener("pointerup", done, {capture: true, once: true}));
            await painted();
            return Boolean(document.activeElement?.matches(":read-write, iframe"));
        },
        painted,
        async read() {
            await painted();
            return visibleTexts();
        },
    };

    window.obey = (ticket, command, args) => {
        new Promise(resolve => resolve(commands[command](...args)))
            .catch(() => null)
            .then(value => report({ticket, value}));
        return true;
    };
}
