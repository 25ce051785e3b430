#pragma once

/// Leaves the current profile with the guide seen, a department followed, no splash, and the first-use hints
/// and today's prompts behind the user.
void prepareReturningUser();
