// The keys that act as the game's letters, and the ones that stay themselves.
#include <gtest/gtest.h>

#include "game/play/key_aliases.h"

namespace {

struct AliasCase {
    KeyKind kind;
    char key;
    char actsAs;
};

class KeyAliasTable : public ::testing::TestWithParam<AliasCase> {};

TEST_P(KeyAliasTable, KeyActsAs) {
    EXPECT_EQ(AliasedKey(GetParam().kind, GetParam().key), GetParam().actsAs);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyAliasTable,
    ::testing::Values(AliasCase{KEY_NAVIGATION, 4, 'j'}, AliasCase{KEY_NAVIGATION, 6, 'l'},
                      AliasCase{KEY_NAVIGATION, 2, 'k'}, AliasCase{KEY_NAVIGATION, 8, ' '},
                      AliasCase{KEY_CHARACTER, 'J', 'j'}, AliasCase{KEY_CHARACTER, 'L', 'l'},
                      AliasCase{KEY_CHARACTER, 'K', 'k'}, AliasCase{KEY_CHARACTER, 'P', 'p'},
                      AliasCase{KEY_CHARACTER, 13, 'p'},  // Enter, and a controller's Start
                      // Unchanged: the letters themselves, other keys, Ctrl+D (character 4),
                      // the other navigation keys and the escape event.
                      AliasCase{KEY_CHARACTER, 'j', 'j'}, AliasCase{KEY_CHARACTER, 'p', 'p'},
                      AliasCase{KEY_NAVIGATION, 13, 13}, AliasCase{KEY_FUNCTION, 'P', 'P'},
                      AliasCase{KEY_CHARACTER, 'A', 'A'},
                      AliasCase{KEY_CHARACTER, 4, 4}, AliasCase{KEY_CHARACTER, 27, 27},
                      AliasCase{KEY_NAVIGATION, 9, 9}, AliasCase{KEY_FUNCTION, 4, 4},
                      AliasCase{KEY_ESCAPE, 1, 1}, AliasCase{KEY_NONE, 0, 0}));

}  // namespace
