/*
 * Covers asset links, the asset queue, splash sizing and texture loading. Links reach either
 * registered resources or files on disk, and both kinds are tested through immediate and
 * asynchronous gets. File reads finish on other threads, so these tests run frames until a
 * condition holds, while resource answers need only a few frames. The texture tests end with a
 * loader that the test completes by hand, to fix the moment at which a result arrives.
 */
#include "framework/core/Errors.h"
#include "framework/core/assets/AssetLink.h"
#include "framework/core/images/SplashHelper.h"
#include "framework/core/images/TextureManager.h"
#include "platform/device/Screen.h"
#include "platform/net/FileRequest.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

namespace framework::core {
namespace {

using tests::RunFrames;

/// Files are read on threads of their own, in real time.
bool RunUntilRead(const std::function<bool()>& condition)
{
    return tests::RunUntil(
        [&] {
            // Frames alone take almost no real time; the pause lets the reading threads get on
            // between checks.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        },
        100);
}

std::string WriteFile(const std::string& name, std::string_view bytes)
{
    Files::WriteAtomically(Files::DataFolder() / name, bytes);
    return Files::DataFolder() / name;
}

/// A rooted path after the folder's name replaces the folder.
AssetLink StreamingLinkTo(const std::string& file)
{
    return AssetLink("Assets/StreamingAssets/" + file);
}

TEST(AssetLink, SplitsItsPath)
{
    const AssetLink link("Assets/Resources/Ui/Resources/Icon.png");
    EXPECT_EQ(link.Name(), "Icon");
    // Only the first Resources folder is cut off; the second belongs to the resource path, which
    // also loses its extension.
    EXPECT_EQ(link.ResourcePath(), "Ui/Resources/Icon");
    EXPECT_FALSE(AssetLink("Assets/Resources/NoExtension").IsResource());
    EXPECT_FALSE(AssetLink::FromGuid("unknown").IsAssetExists());
}

TEST(AssetLink, LoadsAndCopiesATemplateAndTriesAgainWhileItIsMissing)
{
    AssetLink link = AssetLink::ToResource("Objects/Crate");
    // A failed get is not remembered: the same link finds the template once it has been
    // registered.
    EXPECT_EQ(link.GetAsset(), nullptr);

    Resources::Register("Objects/Crate", [] { return MakeTemplate("Crate", [](SceneObject&) {}); });
    EXPECT_NE(link.GetInstance(), link.GetInstance());
    EXPECT_EQ(link.GetWWW(), nullptr);
    // Unload returns false for a template, unlike for the text asset in a later test, but the link
    // lets go of it all the same.
    EXPECT_FALSE(link.Unload());
    EXPECT_FALSE(link.IsLoaded());
}

TEST(AssetLink, EveryAsynchronousGetIsAnsweredOnce)
{
    Resources::Register("Text", [] { return std::make_shared<TextAsset>("text"); });
    std::vector<AssetLink> links{AssetLink::ToResource("Text"), AssetLink::ToResource("Missing"),
                                 AssetLink("Assets/Elsewhere/a.txt"), AssetLink::FromGuid("unknown")};
    // Sized before the requests start, so each callback has its own slot. Answers are appended, so
    // a second one would show as two letters.
    std::vector<std::string> answers(links.size());
    for (std::size_t i = 0; i < links.size(); ++i)
        links[i].GetAssetAsync(Unowned([&answers, i](const auto& asset) { answers[i] += asset ? "y" : "n"; }));
    RunFrames(5);
    EXPECT_EQ(answers, (std::vector<std::string>{"y", "n", "n", "n"}));
}

TEST(AssetLink, StreamsFilesAndStaysUnloadedWhenOneIsMissing)
{
    AssetLink link = StreamingLinkTo(WriteFile("table.csv", "a,b"));
    std::vector<std::string> texts;
    const Callback<FileRequestPtr> keep = Unowned([&](const FileRequestPtr& request) {
        texts.push_back(request && request->IsDone() ? request->Text() : "nothing");
    });
    link.GetWWWAsync(keep);
    // Asked for again with no frame in between; both callbacks must still be answered with the
    // finished file.
    link.GetWWWAsync(keep);
    ASSERT_TRUE(RunUntilRead([&] { return texts.size() == 2; }));

    AssetLink missing = StreamingLinkTo("missing.csv");
    missing.GetWWWAsync(keep);
    ASSERT_TRUE(RunUntilRead([&] { return texts.size() == 3; }));
    EXPECT_EQ(texts, (std::vector<std::string>{"a,b", "a,b", "nothing"}));
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_EQ(missing.GetWWW(), nullptr);
}

TEST(AssetLink, AGetOfTheOtherKindGivesNothingButLoads)
{
    Resources::Register("Text", [] { return std::make_shared<TextAsset>("text"); });
    AssetLink resource = AssetLink::ToResource("Text");
    AssetLink file = StreamingLinkTo(WriteFile("table.csv", "a,b"));
    EXPECT_EQ(resource.GetWWW(), nullptr);
    EXPECT_EQ(file.GetAsset(), nullptr);
    // Unload returns true only because the mismatched get above, although it gave nothing, did
    // load the asset.
    EXPECT_TRUE(resource.Unload());
    EXPECT_TRUE(file.Unload());

    std::string answers;
    // A generic lambda, because the two gets answer with different types; in both cases a null
    // result counts as "n".
    const auto note = [&](const auto& result) { answers += result ? "y" : "n"; };
    resource.GetWWWAsync(Unowned(note));
    file.GetAssetAsync(Unowned(note));
    ASSERT_TRUE(RunUntilRead([&] { return answers == "nn"; }));
    EXPECT_TRUE(resource.IsLoaded() && file.IsLoaded());
}

TEST(AssetLink, AQueueWaitsForItsFirstAsset)
{
    const auto first = std::make_shared<AssetStreaming>(WriteFile("a", "a"));
    AssetQueue queue;
    queue.Enqueue(first);
    // The entry is not loaded yet: the queue gives nothing but keeps it, and returns it after
    // Load.
    EXPECT_EQ(queue.Dequeue(), nullptr);
    first->Load();
    EXPECT_EQ(queue.Dequeue(), first);
}

TEST(Splash, IsSizedAsTheSystemDrewIt)
{
    using SplashHelperUtility::CalculateSplashSize;
    Screen::SetSize(500, 500);
    EXPECT_EQ(CalculateSplashSize({100, 50}, SplashType::Center), Vec2(100, 50));
    // Center keeps the image's size unless it is larger than the screen: 1000 by 500 is halved to
    // fit 500 by 500.
    EXPECT_EQ(CalculateSplashSize({1000, 500}, SplashType::Center), Vec2(500, 250));
    // The screen is 5 times as wide and 10 times as high as the image. Fitting takes the smaller
    // factor, giving 500 by 250, and filling the larger, giving 1000 by 500.
    EXPECT_EQ(CalculateSplashSize({100, 50}, SplashType::ScaleToFit), Vec2(500, 250));
    EXPECT_EQ(CalculateSplashSize({100, 50}, SplashType::ScaleToFill), Vec2(1000, 500));
    EXPECT_THROW(CalculateSplashSize({1, 1}, SplashType{3}), NotImplementedError);
}

TEST(TextureManager, DecodesFilesAndFallsBackToAPlaceholder)
{
    const std::string file = WriteFile("image.png", Image(7, 5, Color::White()).EncodePng());
    EXPECT_EQ(TextureManager::LoadTexture(file, false)->Size(), Vec2(7, 5));
    EXPECT_EQ(TextureManager::LoadTexture(file + ".missing", false)->Size(), Vec2(4));

    TextureManager::LoadTextureAsync(file, false);
    // The texture is returned before the file is read and later takes on the image's size in
    // place, so holders need not fetch it again.
    const TexturePtr later = TextureManager::LoadTextureAsync(file, true);
    EXPECT_TRUE(RunUntilRead([&] { return later->Size() == Vec2(7, 5); }));
}

// Finishes nothing by itself: it keeps the report callback and the ids it handed out, so that the
// test decides when a load completes, and it records what is released.
struct SlowLoader : ITextureLoader {
    void Init(Report callbackLoad, Report) override { report = callbackLoad; }
    TextureInfo GetInfo(const std::string&) override { return {true, 2, 2}; }
    NativeTexture LoadTexture(const std::string&, bool) override { return nullptr; }
    NativeTexture LoadTextureAsync(const std::string&, bool) override
    {
        // Each request gets a new image, because the pointer is what tells one pending load from
        // another.
        return ids.emplace_back(std::make_shared<Image>());
    }
    void ReleaseTexture(const NativeTexture& texture) override { released.push_back(texture); }
    void Deinit() override {}

    Report report;
    std::vector<NativeTexture> ids;
    std::vector<NativeTexture> released;
};

TEST(TextureManager, AnExternalLoaderFillsOnlyTexturesThatStillWait)
{
    const auto loader = std::make_shared<SlowLoader>();
    TextureManager::RegisterLoader(loader);
    const TexturePtr kept = TextureManager::LoadTextureAsync("a", false);
    const TexturePtr dropped = TextureManager::LoadTextureAsync("b", false);
    // Unloaded while its load is still pending, so the report that comes for its id must not fill
    // it.
    TextureManager::UnloadTexture(dropped);

    const NativeTexture white = std::make_shared<Image>(2, 2, Color::White());
    // Reports come from another thread, and the textures are checked only after a frame has run on
    // the main one.
    std::jthread([&] {
        for (const NativeTexture& id : loader->ids)
            loader->report(id, white);
    }).join();
    RunFrames();
    EXPECT_EQ(kept->Pixels().At(0, 0).r, 255);
    EXPECT_EQ(dropped->Pixels().At(0, 0).r, 0);

    TextureManager::UnloadTexture(kept);
    // The dropped texture gave back its pending id, and its late result added nothing. The kept
    // one holds the reported image by now, so white is released and not ids[0].
    EXPECT_EQ(loader->released, (std::vector{loader->ids[1], white}));
}

} // namespace
} // namespace framework::core
