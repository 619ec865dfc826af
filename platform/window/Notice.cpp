#include "platform/window/Window.h"

#include "platform/render/Image.h"
#include "platform/storage/DataNode.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/TextLayout.h"

#include <SDL.h>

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
    SDL_Rect buttonRect{};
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
    Image button(picture.buttonRect.w, picture.buttonRect.h + kPress);
    try {
        button.Blend(Stretched(Image::Load("ui/shapes/button_green.svg", Vec2(kButtonSize.y)), button.width), 0, 0);
    } catch (const AssetError&) {
        button = Image(picture.buttonRect.w, picture.buttonRect.h, kGreen);
    }
    const TextLayout label = LayOut("OK", FontWeight::ExtraBold, kButtonTextSize);
    const Vec2 labelCorner = Vec2(kButtonSize.x, kButtonSize.y * kButtonFaceMiddle * 2) * 0.5f - label.size * 0.5f;
    DrawText(button, label, FontWeight::ExtraBold, labelCorner, Color::White(), kButtonTextSize * 0.1f);
    picture.pressedButton = Image(button.width, button.height);
    picture.pressedButton.Blend(Tinted(button, Color::White().Shaded(0.88f)), 0, kPress);
    picture.button = std::move(button);
    return picture;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface SurfaceOf(Image& image)
{
    return {SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32, image.width * 4,
                                               SDL_PIXELFORMAT_RGBA32),
            &SDL_FreeSurface};
}

/// The notice in a window of its own, drawn without the graphics driver, which may be what is missing. Returns
/// once the player has closed it; false when it could not be shown.
bool ShowWindow(const std::string& title, const std::string& message)
try {
    // Otherwise the window's pixels would go through the graphics driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    SDL_Rect desktop{0, 0, kWidestWidth, 0};
    SDL_GetDisplayUsableBounds(0, &desktop);
    Picture picture = Draw(message, std::min(kWidestWidth, desktop.w - 2 * kMargin));
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          picture.back.width, picture.back.height, 0);
    if (!window)
        return false;
    if (picture.icon)
        if (const Surface icon = SurfaceOf(*picture.icon); icon)
            SDL_SetWindowIcon(window, icon.get());

    bool isPressed = false;
    bool isOver = false;
    const auto present = [&] {
        SDL_Surface* screen = SDL_GetWindowSurface(window);
        if (!screen)
            return;
        Surface back = SurfaceOf(picture.back);
        Image& button = isPressed && isOver ? picture.pressedButton : picture.button;
        Surface face = SurfaceOf(button);
        SDL_Rect at = picture.buttonRect;
        SDL_BlitSurface(back.get(), nullptr, screen, nullptr);
        SDL_BlitSurface(face.get(), nullptr, screen, &at);
        SDL_UpdateWindowSurface(window);
    };
    const auto isOnButton = [&](int x, int y) {
        const SDL_Point point{x, y};
        return SDL_PointInRect(&point, &picture.buttonRect) == SDL_TRUE;
    };

    present();
    for (SDL_Event event; SDL_WaitEvent(&event);) {
        if (event.type == SDL_QUIT)
            break;
        if (event.type == SDL_KEYDOWN) {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE)
                break;
        } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
            isPressed = true;
            isOver = isOnButton(event.button.x, event.button.y);
            present();
        } else if (event.type == SDL_MOUSEMOTION && isPressed) {
            if (std::exchange(isOver, isOnButton(event.motion.x, event.motion.y)) != isOver)
                present();
        } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
            if (isPressed && isOnButton(event.button.x, event.button.y))
                break;
            isPressed = false;
            present();
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            present();
        }
    }
    SDL_DestroyWindow(window);
    return true;
} catch (const AssetError&) {
    return false;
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
    // The desktop's own message box needs fonts or programs that a desktop may lack, so it only stands in for a
    // notice that the game's own typeface cannot draw.
    if (!ShowWindow(title, message))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), nullptr);
    ::_exit(EXIT_SUCCESS);
}

} // namespace platform
