#pragma once

struct UQMyMessageModel;

/// Opens the page that lists the group's messages; nothing for an unknown kind of group.
void openMessageGroup(const UQMyMessageModel& group);
