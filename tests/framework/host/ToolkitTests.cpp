/*
 * Checks the host's smaller tools, each in its own test: Base64 streaming, task pipelines, queued
 * configuration, callbacks for native and Java code, versions, grouped disposal, splash
 * descriptions and reflection by name. Where order matters, the steps add letters or numbers to
 * one shared value, so a single comparison shows which steps ran and in what order. The pipeline
 * test depends on the process-wide executor, and has to run frames until that is idle before it
 * reads any result.
 */
#include "framework/host/interop/JavaCallbackWrappers.h"
#include "framework/host/interop/NativeCallbackWrappers.h"
#include "framework/host/pipeline/ConfigurationQueue.h"
#include "framework/host/pipeline/PipelineBuilder.h"
#include "framework/host/streams/Base64Stream.h"
#include "framework/host/utilities/CompositeDisposable.h"
#include "framework/host/utilities/ExtendedVersion.h"
#include "framework/host/utilities/PlatformSplash.h"
#include "framework/host/utilities/ReflectionHelper.h"
#include "tests/support/Frames.h"
#include "tests/support/Thrown.h"

#include <gtest/gtest.h>

namespace framework::host {

namespace {

using tests::Thrown;
using RunCase = PipelineTaskRunCase;

TEST(Base64Stream, AgreesWithTheRfcVectorsAtAnyChunking)
{
    const std::pair<std::string, std::string> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"},
                                                           {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [plain, encoded] : vectors) {
        // Each bit of `cuts` ends a chunk after that byte.
        for (unsigned cuts = 0; cuts < 1u << plain.size(); ++cuts) {
            // The encoder writes into one stream while the decoder reads the finished text from
            // another, so both are tested with the same chunk sizes.
            MemoryStream text;
            MemoryStream source(encoded);
            Base64Stream encoder(text, Base64StreamMode::Encode);
            Base64Stream decoder(source, Base64StreamMode::Decode);
            std::size_t start = 0;
            for (std::size_t end = 1; end <= plain.size(); ++end) {
                // The bit for this byte is not set, so the chunk grows. For "foo" and cuts 1 the
                // chunks are "f" and, after the loop, "oo".
                if (!(cuts >> (end - 1) & 1))
                    continue;
                const std::string chunk = plain.substr(start, end - start);
                encoder.Write(BytesOf(chunk));
                // After a flush the text must decode to all bytes so far, even in the middle of a
                // group of three. With "foo" cut after "f" it holds "Zg==" for the moment, and the
                // end result is "Zm9v", so the encoder has to write over the padding it put there.
                encoder.Flush();
                ASSERT_EQ(DecodeBase64(text.Bytes()), plain.substr(0, end));
                std::vector<std::uint8_t> read(chunk.size());
                ASSERT_EQ(decoder.Read(read), chunk.size());
                ASSERT_EQ(std::string(read.begin(), read.end()), chunk);
                start = end;
            }
            // What is left after the last cut, which may be nothing.
            encoder.Write(BytesOf(plain.substr(start)));
            encoder.Dispose();
            ASSERT_EQ(text.Bytes(), encoded);
            // Disposing the encoder finishes the text but leaves the stream under it open.
            ASSERT_TRUE(text.CanWrite());
            ASSERT_EQ(decoder.ReadToEnd(), plain.substr(start));
        }
    }
}

TEST(Base64Stream, RejectsMalformedTextAndTheWrongDirection)
{
    // Characters outside the alphabet, padding in the wrong place and text after the padding are
    // all format errors, including a line break at the end.
    for (const char* text : {"QUJD\n", "QU-D", "====", "=QUJ", "Q===", "QQ=Q", "QQ==QUJD", "QUI==", "QUJD="})
        EXPECT_EQ(Thrown<FormatError>([&] { DecodeBase64(text); }), "Non-valid character in base64") << text;
    // These hold valid characters but stop inside a group of four, which is reported as a
    // premature end and not as a bad character.
    for (const char* text : {"QQ", "QQ=", "QUJDR"})
        EXPECT_THROW(DecodeBase64(text), EndOfStreamError) << text;

    MemoryStream text;
    EXPECT_THROW(Base64Stream(text, Base64StreamMode::Decode).WriteByte(1), NotSupportedError);
    EXPECT_THROW(Base64Stream(text, Base64StreamMode::Encode).ReadByte(), NotSupportedError);
}

/// Adds its letter to the context. '!' fails, 'x' cancels, and '?' cannot be prepared.
struct Letter : IPipelineTask<std::string> {
    Letter(char letter, PipelineTaskRunCase runCase) : letter(letter), runCase(runCase) {}

    PipelineTaskRunCase RunCase() const override { return runCase; }
    PipelineTaskStatus Status() const override { return PipelineTaskStatus::None; }
    // Failing here comes before any task has run, so a pipeline with '?' adds nothing to the
    // trace.
    void Prepare(IContextPipeline<std::string>&) override
    {
        if (letter == '?')
            throw FormatError("unprepared");
    }
    Task<PipelineTaskStatus> ExecuteAsync(IContextPipeline<std::string>& pipeline, std::string& context) override
    {
        // Gives up control first, so the pipelines would mix their letters if the executor ran
        // them side by side.
        co_await Tasks::Yield();
        // Comes before the failure and the cancellation, so the trace shows the task that caused
        // them.
        context += letter;
        if (letter == '!')
            throw FormatError("failed");
        if (letter == 'x')
            pipeline.Cancel();
        co_return PipelineTaskStatus::Succeeded;
    }

    char letter;
    PipelineTaskRunCase runCase;
};

TEST(Pipeline, RunCasesDecideWhatFollowsAFailureOrACancellation)
{
    const tests::LogCapture log;
    const auto trace = std::make_shared<std::string>();
    std::vector<std::shared_ptr<Pipeline<std::string>>> pipelines;
    for (const std::string_view opening : {"a", "!", "x", "?", "!x"}) {
        auto builder = PipelineBuilder<std::string>::Create(trace);
        for (const char letter : opening)
            builder.AddTask(std::make_shared<Letter>(letter, RunCase::Always));
        builder.AddTask(std::make_shared<Letter>('n', RunCase::None))
            .AddTask(std::make_shared<Letter>('f', RunCase::OnFailure))
            .AddTask(std::make_shared<Letter>('c', RunCase::OnCancel))
            .AddTask(std::make_shared<Letter>('.', RunCase::OnFailure | RunCase::OnCancel));
        pipelines.push_back(builder.BuildAndSubmit());
    }
    // A pipeline that has been submitted cannot be added a second time.
    EXPECT_THROW(PipelineExecutor::Instance().Add(pipelines[1]), InvalidOperationError);
    ASSERT_TRUE(tests::RunUntil([] { return !PipelineExecutor::Instance().IsRunning(); }));

    // The parts are "anfc.", "!f.", "xc.", nothing for '?', and "!x.". While all goes well each
    // task runs, whatever its case. After a failure or a cancellation a task needs the matching
    // flag. In the last pipeline both have happened, so 'f' and 'c' with one flag each are skipped
    // and '.' with both still runs.
    EXPECT_EQ(*trace, "anfc.!f.xc.!x.");
    std::string statuses;
    for (const auto& pipeline : pipelines)
        statuses += EnumName(pipeline->Status()) + " ";
    // Cancellation outweighs failure, so the pipeline that failed and was then cancelled counts as
    // cancelled.
    EXPECT_EQ(statuses, "Succeeded Failed Canceled Failed Canceled ");
    EXPECT_EQ(pipelines[1]->Exceptions().InnerErrors().size(), 1u);
    EXPECT_TRUE(log.Contains("unprepared"));
    // Five submissions share one run of the executor.
    EXPECT_EQ(std::ranges::count(log.Lines(LogLevel::Info), "Executor: Started."), 1);
    // A finished pipeline cannot be run again, while one without tasks succeeds at once.
    EXPECT_THROW(pipelines[0]->ExecuteAsync().Result(), InvalidOperationError);
    EXPECT_EQ(PipelineBuilder<>::Create().Build()->ExecuteAsync().Result(), PipelineStatus::Succeeded);
}

TEST(ConfigurationQueue, AFailedStepLeavesTheRestForTheNextRun)
{
    ConfigurationQueue<std::string> queue;
    const TaskSource<> gate;
    const auto config = std::make_shared<std::string>();
    queue.Add([](std::string& text) { text += "a"; });
    queue.Add([gate](std::string&) { return gate.GetTask(); });
    queue.Add([](std::string& text) { text += "b"; });

    const Task<> first = queue.Process(config);
    gate.SetError(std::make_exception_ptr(FormatError("bad")));
    EXPECT_THROW(first.Result(), FormatError);
    // The failed step stops the run, so "b" has not been added.
    EXPECT_EQ(*config, "a");
    queue.Process(config).Result();
    // The second run does what was still waiting. Repeating the first step would give "aab", and
    // repeating the failed one would throw again, because its gate keeps the error.
    EXPECT_EQ(*config, "ab");
}

TEST(NativeCallbacks, AHandleLastsOneCallOrUntilDisposed)
{
    using namespace InteropServices::PInvoke;
    // Static, so the lambdas can use it without capturing it.
    static int sum = 0;
    const auto add = [](std::int32_t value) { sum += value; };

    // The wrapper's own pointer is dropped here, so the handle alone must keep it alive until its
    // call. By default that one call uses the handle up, and the second does nothing.
    const Int32Callback once = std::make_shared<Int32CallbackWrapper>(add)->GetCallback();
    once.callback(once.ptr, 1);
    once.callback(once.ptr, 1);
    EXPECT_EQ(sum, 1);

    // Without options the handle stays valid over many calls, until the wrapper is disposed.
    const auto wrapper = std::make_shared<Int32CallbackWrapper>(add, CallbackWrapperOptions::None);
    const Int32Callback lasting = wrapper->GetCallback();
    lasting.callback(lasting.ptr, 10);
    lasting.callback(lasting.ptr, 10);
    wrapper->Dispose();
    // Asking a disposed wrapper for a handle must not bring it back to life. Neither the old
    // handle nor this one adds anything, so the sum stays at 1 + 10 + 10 = 21.
    const std::intptr_t renewed = wrapper->ToIntPtr();
    lasting.callback(lasting.ptr, 100);
    VoidCallbackWrapperBase::Invoke(renewed);
    lasting.callback(renewed, 100);
    EXPECT_EQ(sum, 21);

    const auto addAll = [](const std::vector<int>& values) { sum += values.at(0) + values.at(1); };
    const StringCallback json = std::make_shared<JsonCallbackWrapper<std::vector<int>>>(addAll)->GetCallback();
    json.callback(json.ptr, "[4,5]");
    // The parsed list adds 4 + 5 to the 21.
    EXPECT_EQ(sum, 30);
}

TEST(JavaCallbacks, PassTheResultOfOnCompleteOn)
{
    using namespace InteropServices::AndroidJni;
    static std::string heard;
    StringCallbackWrapper text([](const std::string& value) { heard += value; });
    VoidCallbackWrapper done([] { heard += "."; });
    // Adds one to show that the text "41" arrived as a number.
    JsonCallbackWrapper<int> number([](const int& value) { heard += std::to_string(value + 1); });
    text.Call("onComplete", {"a"});
    number.Call("onComplete", {"41"});
    done.Call("onComplete", {});

    EXPECT_THROW(number.Call("onComplete", {"{"}), FormatError);
    EXPECT_THROW(text.Call("onOther", {"b"}), sdk::JavaException);
    // Without a callback the text is not parsed, so even broken JSON passes quietly.
    EXPECT_NO_THROW(JsonCallbackWrapper<int>(nullptr).Call("onComplete", {"{"}));
    EXPECT_EQ(heard, "a42.");
}

TEST(ExtendedVersion, OrdersByNumberAndIsEqualByText)
{
    // Parts compare as numbers, so 1.2 comes before 1.10. "1.02" and "1.2" hold the same numbers
    // but are different texts, and the ordering must still tell them apart to agree with ==.
    const char* ascending[] = {"1", "1.02", "1.2", "1.2.0", "1.10", "2"};
    for (int i = 0; i < std::ssize(ascending); ++i) {
        for (int j = 0; j < std::ssize(ascending); ++j) {
            EXPECT_EQ(ExtendedVersion(ascending[i]) <=> ExtendedVersion(ascending[j]), i <=> j);
            EXPECT_EQ(ExtendedVersion(ascending[i]) == ExtendedVersion(ascending[j]), i == j);
        }
    }
    // The original text is kept with its spaces and sign, while a clone gets its text from the
    // parsed numbers.
    EXPECT_EQ(ExtendedVersion(" 1. +2 ").ToString(), " 1. +2 ");
    EXPECT_EQ(ExtendedVersion(" 1. +2 ").Clone().ToString(), "1.2");

    // The messages quote the part at fault, so an empty part leaves a gap before the exclamation
    // mark. 2147483648 is one more than a 32-bit signed integer can hold.
    const std::pair<const char*, const char*> errors[] = {
        {" ", "Empty version string is not allowed!"},
        {"1..2", "Can't parse version !"},
        {"1.2.", "Can't parse version !"},
        {"1.2147483648", "Can't parse version 2147483648!"},
        {"1.-1", "subversion: Negative version numbers like -1 are not allowed!"}};
    for (const auto& error : errors)
        EXPECT_EQ(Thrown<ArgumentError>([&] { ExtendedVersion{error.first}; }), error.second);
}

TEST(CompositeDisposable, DisposesWhatItStillHoldsAndIsThenClosed)
{
    const auto kept = std::make_shared<MemoryStream>();
    const auto removed = std::make_shared<MemoryStream>();
    // A null entry is accepted and must not disturb the disposal.
    CompositeDisposable all({removed, nullptr, kept});
    // Removing hands the stream back without disposing it, which is why it can still be read at
    // the end.
    EXPECT_TRUE(all.Remove(removed));
    all.Dispose();
    // Disposing twice is allowed, but adding afterwards is an error.
    all.Dispose();
    EXPECT_FALSE(kept->CanRead());
    EXPECT_TRUE(removed->CanRead());
    EXPECT_THROW(all.Add(kept), ObjectDisposedError);
}

TEST(PlatformSplash, DescribesItsSlot)
{
    EXPECT_EQ(PlatformSplash("p", "Phone", 1080, 1920, 0, PlatformSplashOrientation::Portrait).ToString(),
              "Phone (1080x1920, Portrait)");
    // With neither size nor orientation there are no brackets, but the space after the name stays.
    // A blank name is left out together with its space.
    EXPECT_EQ(PlatformSplash("p", "Logo", 0).ToString(), "Logo ");
    EXPECT_EQ(PlatformSplash("p", " ", 0, PlatformSplashOrientation::Landscape).ToString(), "(Landscape)");
}

class Crate {
public:
    // Built inside the class so that it can reach private members. The static field is given by
    // its address and the other by a member pointer, which is how the table can tell the two
    // apart.
    static MemberTable Members()
    {
        return MemberTable()
            .Field("size", &Crate::size_)
            .Field("made", &made_)
            .Property("Size", &Crate::Size, &Crate::SetSize)
            .Method("Grow", &Crate::Grow, BindingFlags::NonPublic)
            .Method("Twice", &Crate::Twice);
    }

    static int Twice(int value) { return 2 * value; }
    int Size() const { return size_; }
    void SetSize(int size) { size_ = size; }

private:
    void Grow(int by) { size_ += by; }

    static inline int made_ = 7;
    int size_ = 1;
};

TEST(ReflectionHelper, FindsListedMembersUnderTheRightBinding)
{
    using Helper = ReflectionHelper;
    using enum BindingFlags;
    const MemberTable type = Crate::Members();
    Crate crate;

    Helper::SetFieldValue(&type, &crate, "size", 2);
    // Passing an object looks for instance fields, so the static field is not found and keeps its
    // 7. Reading without an object does the reverse: it finds "made" and gives an empty result for
    // "size".
    Helper::SetFieldValue(&type, &crate, "made", 0);
    EXPECT_EQ(Helper::GetPropertyValue<int>(&type, &crate, "Size"), 2);
    EXPECT_EQ(Helper::GetFieldValue<int>(&type, {}, "made"), 7);
    EXPECT_FALSE(Helper::GetFieldValue<int>(&type, {}, "size"));
    // A field that exists but has another type is an error, unlike one that is not found.
    EXPECT_THROW(Helper::GetFieldValue<float>(&type, &crate, "size"), InvalidCastError);

    Helper::CreateDelegateToPropertySet<void(int)>(&type, &crate, "Size", true)(10);
    // The setter before this has stored 10, and the private Grow adds 5, which gives the 15 read
    // back below. It is found because NonPublic is asked for.
    Helper::CreateDelegateToMethod<void(int)>(&type, "Grow", Instance | NonPublic, true, &crate)(5);
    EXPECT_EQ(Helper::CreateDelegateToPropertyGet<int()>(&type, &crate, "Size", true)(), 15);
    // Grow is not public, and with false for the throwing flag a miss gives an empty function.
    EXPECT_FALSE(Helper::CreateDelegateToMethod<void(int)>(&type, "Grow", Instance | Public, false, &crate));
    EXPECT_THROW(Helper::CreateDelegateToMethod<void()>(&type, "Twice", Static | Public, true), ArgumentError);
    // Without a signature the result is a std::any, and the caller must name the exact function
    // type to get it out.
    EXPECT_EQ(
        std::any_cast<std::function<int(int)>>(Helper::CreateDelegateToMethod(&type, "Twice", Static | Public))(4), 8);
}

} // namespace

} // namespace framework::host
