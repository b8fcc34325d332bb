// A program built outside the kit's source tree against the installed kit:
// draws, measures a text, loads a JPEG and a PNG picture given as arguments,
// prints what it measured and ends through its window.
#include <kit/image.h>
#include <kit/window.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    window w(320, 200, window::DEFAULT_POSITION, 0);
    w.SetClickToClose(false);
    w.SetBuffering(true);
    w.SetBrush(NAVY);
    w.DrawRectangle(0, 0, 320, 200, FILLED, 0, 0);
    w.SetPen(YELLOW, 1);
    w.SetFont(24, STYLE_BOLD, FAMILY_SANS, nullptr);
    w.DrawString(10, 10, "Hello");
    int width = 0;
    int height = 0;
    w.GetStringSize(width, height, "Hello");
    image jpeg(argv[1], JPEG);
    image png(argv[2], PNG);
    w.DrawImage(jpeg, 10, 50, -1, -1);
    w.DrawImage(png, 50, 50, -1, -1);
    w.UpdateBuffer();
    std::printf("text %d x %d, JPEG %d x %d, PNG %d x %d\n", width, height, jpeg.Width(),
                jpeg.Height(), png.Width(), png.Height());
    std::fflush(stdout);
    return 0;  // destroying the window ends the program with status 0
}
