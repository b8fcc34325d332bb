#include "game/play/key_aliases.h"

namespace {

struct KeyAlias {
    KeyKind kind;
    char key;
    char actsAs;
};

// Navigation keys carry the keypad digit of their arrow: 4 left, 6 right, 2 down, 8 up.
// A controller's Start arrives as Enter, character 13.
constexpr KeyAlias kAliases[] = {
    {KEY_NAVIGATION, 4, 'j'}, {KEY_NAVIGATION, 6, 'l'}, {KEY_NAVIGATION, 2, 'k'},
    {KEY_NAVIGATION, 8, ' '}, {KEY_CHARACTER, 'J', 'j'}, {KEY_CHARACTER, 'L', 'l'},
    {KEY_CHARACTER, 'K', 'k'}, {KEY_CHARACTER, 'P', kPauseKey}, {KEY_CHARACTER, 13, kPauseKey},
};

}  // namespace

char AliasedKey(KeyKind kind, char key) {
    for (const KeyAlias& alias : kAliases)
        if (alias.kind == kind && alias.key == key) return alias.actsAs;
    return key;
}

KeyKind PollGameKey(window& win, char& key) {
    KeyKind kind = win.PollKey(key);
    key = AliasedKey(kind, key);
    return kind;
}
