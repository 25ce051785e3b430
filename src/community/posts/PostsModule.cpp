#include "community/posts/PostsModule.h"

void registerPostsModule() {}
