#include "platform/window/Window.h"

#include "platform/render/Image.h"
#include "platform/storage/DataNode.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/TextLayout.h"

#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kWidth = 460;
/// A word longer than a line, such as a long path, widens the window up to this.
constexpr int kWidestWidth = 960;
constexpr int kMargin = 28;
constexpr int kIconSize = 72;
constexpr float kTextSize = 20;
constexpr float kButtonTextSize = 24;
constexpr Vec2 kButtonSize{148, 54};
/// How far a pressed button sinks.
constexpr int kPress = 2;

constexpr Color kSkyTop = Color::Hex(0x3b2f72);
constexpr Color kSkyBottom = Color::Hex(0x1d1830);
constexpr Color kInk = Color::Hex(0x2b2350);
constexpr Color kText = Color::Hex(0xfff6e6);
constexpr Color kGreen = Color::Hex(0x7ee339);
/// Where the middle of the button's face lies, from its top, in button heights: under it is the button's side.
constexpr float kButtonFaceMiddle = 0.42f;

/// `image` with each pixel's colour multiplied by `tint`.
Image Tinted(Image image, Color tint)
{
    for (Color32& pixel : image.pixels)
        pixel = Color32::From(pixel.ToColor() * tint);
    return image;
}

/// A square piece of art made `width` wide by repeating its middle column, so that its rounded ends keep their shape.
Image Stretched(const Image& square, int width)
{
    Image wide(width, square.height);
    const int half = square.width / 2;
    for (int y = 0; y < square.height; ++y)
        for (int x = 0; x < width; ++x) {
            const int from = x < half ? x : x >= width - (square.width - half) ? x - width + square.width : half;
            wide.At(x, y) = square.At(from, y);
        }
    return wide;
}

/// Lays the text out at `corner` (the top-left of its block) in `color`, and first its rim in `rimColor` when `rim`
/// is more than zero, as the interface draws its labels.
void DrawText(Image& image, const TextLayout& layout, FontWeight weight, Vec2 corner, Color color, float rim = 0,
              Color rimColor = kInk)
{
    Font& font = Font::Get(weight);
    const auto draw = [&](float outline, Color tint) {
        for (const PlacedCharacter& placed : layout.characters) {
            const GlyphImage glyph = font.Rasterize(placed.character.code, RoundToInt(placed.size), outline);
            if (glyph.image.pixels.empty())
                continue;
            const Vec2 at = placed.pen + glyph.offset;
            image.Blend(Tinted(glyph.image, tint), RoundToInt(corner.x + at.x), RoundToInt(corner.y - at.y));
        }
    };
    if (rim > 0)
        draw(rim, rimColor);
    draw(0, color);
}

TextLayout LayOut(const std::string& text, FontWeight weight, float size, float wrapWidth = 0)
{
    return LayOutText(ParseRichText(text), Font::Get(weight),
                      {.fontSize = size, .lineSpacing = 1.25f, .wrapWidth = wrapWidth});
}

/// What the notice shows, drawn once: the picture behind the button, and the button up and down.
struct Picture {
    std::optional<Image> icon;
    Image back;
    Image button;
    Image pressedButton;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } buttonRect;
};

/// At most `widest` wide. Throws an `AssetError` when the typeface cannot be read; the icon and the button's art may
/// be missing.
Picture Draw(const std::string& message, int widest)
{
    constexpr int kBesideText = 3 * kMargin + kIconSize;
    TextLayout text = LayOut(message, FontWeight::SemiBold, kTextSize, kWidth - kBesideText);
    const int width =
        std::clamp(static_cast<int>(std::ceil(text.size.x)) + kBesideText, kWidth, std::max(kWidth, widest));
    if (width > kWidth)
        text = LayOut(message, FontWeight::SemiBold, kTextSize, static_cast<float>(width - kBesideText));
    const int textHeight = RoundToInt(text.size.y);
    const int top = kMargin + std::max(0, (kIconSize - textHeight) / 2);
    const int buttonTop = std::max(top + textHeight, kMargin + kIconSize) + kMargin;
    const int height = buttonTop + static_cast<int>(kButtonSize.y) + kMargin;

    Picture picture;
    picture.back = Image(width, height);
    for (int y = 0; y < height; ++y) {
        const float t = static_cast<float>(y) / static_cast<float>(height - 1);
        const Color32 row = Color32::From(kSkyTop * (1 - t) + kSkyBottom * t);
        std::fill_n(picture.back.pixels.begin() + y * width, width, row);
    }
    try {
        picture.icon = Image::Load("application/icon.svg", Vec2(kIconSize));
        picture.back.Blend(*picture.icon, kMargin, kMargin);
    } catch (const AssetError&) {
        // A notice is still a notice without its picture.
    }
    DrawText(picture.back, text, FontWeight::SemiBold, Vec2(2 * kMargin + kIconSize, top), kText);

    picture.buttonRect = {(width - static_cast<int>(kButtonSize.x)) / 2, buttonTop, static_cast<int>(kButtonSize.x),
                          static_cast<int>(kButtonSize.y)};
    Image button(picture.buttonRect.w, picture.buttonRect.h);
    try {
        button = Stretched(Image::Load("ui/shapes/button_green.svg", Vec2(kButtonSize.y)), button.width);
    } catch (const AssetError&) {
        button = Image(button.width, button.height, kGreen);
    }
    const TextLayout label = LayOut("OK", FontWeight::ExtraBold, kButtonTextSize);
    const Vec2 labelCorner = Vec2(kButtonSize.x, kButtonSize.y * kButtonFaceMiddle * 2) * 0.5f - label.size * 0.5f;
    DrawText(button, label, FontWeight::ExtraBold, labelCorner, Color::White(), kButtonTextSize * 0.1f);
    // The display takes no transparency, so the button comes with what lies behind it, and room to sink.
    const auto onBack = [&](const Image& face, int sunk) {
        Image part(button.width, button.height + kPress);
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x)
                part.At(x, y) = picture.back.At(picture.buttonRect.x + x, picture.buttonRect.y + y);
        part.Blend(face, 0, sunk);
        return part;
    };
    picture.button = onBack(button, 0);
    picture.pressedButton = onBack(Tinted(button, Color::White().Shaded(0.88f)), kPress);
    return picture;
}

/// Where the bits of a colour channel lie in a pixel of the display.
struct Channel {
    int shift = 0;
    unsigned long mask = 0;

    explicit Channel(unsigned long mask) : mask(mask)
    {
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++shift;
        }
    }
    unsigned long Of(std::uint8_t value) const
    {
        const unsigned long largest = mask >> shift;
        return (value * largest + 127) / 255 << shift & mask;
    }
};

/// The notice as the display's pixels, which are 32 bits wide at the depths that this supports.
std::vector<std::uint32_t> PixelsOf(const Image& image, const Visual& visual)
{
    const Channel red(visual.red_mask), green(visual.green_mask), blue(visual.blue_mask);
    std::vector<std::uint32_t> pixels(image.pixels.size());
    std::ranges::transform(image.pixels, pixels.begin(), [&](Color32 pixel) {
        return static_cast<std::uint32_t>(red.Of(pixel.r) | green.Of(pixel.g) | blue.Of(pixel.b));
    });
    return pixels;
}

/// The icon as the window manager takes it: its size, then its pixels as ARGB.
std::vector<long> IconProperty(const Image& icon)
{
    std::vector<long> property{icon.width, icon.height};
    for (const Color32 pixel : icon.pixels)
        property.push_back(
            static_cast<long>(static_cast<unsigned long>(pixel.a) << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b));
    return property;
}

/// The notice in a window of its own, on a connection to the display of its own, so that it neither needs the
/// graphics driver, which may be what is missing, nor minds what the program had open. Returns once the player has
/// closed it; false when it could not be shown.
bool ShowWindow(const std::string& title, const std::string& message)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const int screen = DefaultScreen(display);
    Visual* visual = DefaultVisual(display, screen);
    const int depth = DefaultDepth(display, screen);
    std::optional<Picture> picture;
    try {
        if (depth == 24 || depth == 32)
            picture = Draw(message, std::min(kWidestWidth, DisplayWidth(display, screen) - 2 * kMargin));
    } catch (const AssetError&) {
    }
    if (!picture) {
        XCloseDisplay(display);
        return false;
    }

    const int width = picture->back.width;
    const int height = picture->back.height;
    const int left = std::max(0, (DisplayWidth(display, screen) - width) / 2);
    const int top = std::max(0, (DisplayHeight(display, screen) - height) / 2);
    const ::Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), left, top, width, height, 0, 0, 0);
    XSizeHints* size = XAllocSizeHints();
    size->flags = PPosition | PMinSize | PMaxSize;
    size->x = left;
    size->y = top;
    size->min_width = size->max_width = width;
    size->min_height = size->max_height = height;
    XClassHint* names = XAllocClassHint();
    std::string program = "tunnelbreak";
    names->res_name = names->res_class = program.data();
    std::string name = title;
    char* nameText = name.data();
    XTextProperty nameProperty{};
    Xutf8TextListToTextProperty(display, &nameText, 1, XStdICCTextStyle, &nameProperty);
    XSetWMProperties(display, window, &nameProperty, &nameProperty, nullptr, 0, size, nullptr, names);
    XFree(nameProperty.value);
    XFree(size);
    XFree(names);
    const auto atom = [&](const char* atomName) { return XInternAtom(display, atomName, False); };
    const Atom utf8 = atom("UTF8_STRING");
    XChangeProperty(display, window, atom("_NET_WM_NAME"), utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    const Atom dialog = atom("_NET_WM_WINDOW_TYPE_DIALOG");
    XChangeProperty(display, window, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dialog), 1);
    if (picture->icon) {
        const std::vector<long> icon = IconProperty(*picture->icon);
        XChangeProperty(display, window, atom("_NET_WM_ICON"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(icon.data()), static_cast<int>(icon.size()));
    }
    Atom closing = atom("WM_DELETE_WINDOW");
    XSetWMProtocols(display, window, &closing, 1);
    XSelectInput(display, window, ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask | ButtonMotionMask);
    XMapWindow(display, window);

    std::vector<std::uint32_t> back = PixelsOf(picture->back, *visual);
    std::vector<std::uint32_t> button = PixelsOf(picture->button, *visual);
    std::vector<std::uint32_t> pressedButton = PixelsOf(picture->pressedButton, *visual);
    const GC context = XCreateGC(display, window, 0, nullptr);
    const auto& area = picture->buttonRect;
    bool isPressed = false;
    bool isOver = false;
    const auto put = [&](std::vector<std::uint32_t>& pixels, int x, int y, int w, int h) {
        XImage* image =
            XCreateImage(display, visual, depth, ZPixmap, 0, reinterpret_cast<char*>(pixels.data()), w, h, 32, 0);
        if (!image)
            return;
        XPutImage(display, window, context, image, 0, 0, x, y, w, h);
        image->data = nullptr; // The pixels are not the image's to free.
        XDestroyImage(image);
    };
    const auto present = [&](bool isWhole) {
        if (isWhole)
            put(back, 0, 0, width, height);
        put(isPressed && isOver ? pressedButton : button, area.x, area.y, picture->button.width,
            picture->button.height);
        XFlush(display);
    };
    const auto isOnButton = [&](int x, int y) {
        return x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
    };

    for (bool isOpen = true; isOpen;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case Expose:
            if (event.xexpose.count == 0)
                present(true);
            break;
        case KeyPress:
            switch (XLookupKeysym(&event.xkey, 0)) {
            case XK_Return:
            case XK_KP_Enter:
            case XK_Escape:
            case XK_space:
                isOpen = false;
            }
            break;
        case ButtonPress:
            if (event.xbutton.button == Button1) {
                isPressed = true;
                isOver = isOnButton(event.xbutton.x, event.xbutton.y);
                present(false);
            }
            break;
        case MotionNotify:
            if (isPressed && std::exchange(isOver, isOnButton(event.xmotion.x, event.xmotion.y)) != isOver)
                present(false);
            break;
        case ButtonRelease:
            if (event.xbutton.button == Button1) {
                isOpen = !(isPressed && isOnButton(event.xbutton.x, event.xbutton.y));
                isPressed = false;
                present(false);
            }
            break;
        case ClientMessage:
            isOpen = static_cast<Atom>(event.xclient.data.l[0]) != closing;
            break;
        }
    }
    XFreeGC(display, context);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return true;
}

} // namespace

void Window::ShowNotice(const std::string& title, const std::string& message)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return;
    // The notice belongs to a process of its own, which outlives this one until it is closed.
    if (::fork() != 0)
        return;
    ::setsid();
    // Nothing of the program's stays open in here, least of all the lock on the saved game, which would keep a game
    // started while the notice is up from running.
    ::close_range(STDERR_FILENO + 1, ~0U, 0);
    if (const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC); nothing >= 0)
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            ::dup2(nothing, stream);
    // This process is a copy of the program, whose exit handlers would save its game: it only ever ends here.
    XSetIOErrorHandler([](Display*) -> int { ::_exit(EXIT_SUCCESS); });
    XSetErrorHandler([](Display*, XErrorEvent*) -> int { ::_exit(EXIT_SUCCESS); });
    try {
        // The desktop's own message box needs fonts or programs that a desktop may lack, so it only stands in for a
        // notice that the game's own typeface cannot draw, and only where the program had no display open.
        if (!ShowWindow(title, message) && SDL_WasInit(SDL_INIT_VIDEO) == 0)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), nullptr);
    } catch (...) {
    }
    ::_exit(EXIT_SUCCESS);
}

} // namespace platform
