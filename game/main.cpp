// The platformer: plays the levels listed in "levels.txt" in the working directory.
#include "game/game.h"

int main() {
    Game game("data/bkgd.jpg", 640, 480);
    game.LoadLevelList("levels.txt", "data/guy.jpg", "Game");
    game.Run();
    return 0;
}
