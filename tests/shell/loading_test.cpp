/*
 * Drives the start scene through logins that are unanswered, refused, cut off or impossible, and
 * checks the bar, the notice and what the terminal is told. In the first fixture a scripted
 * gateway plays the server: a test sets its loginAnswer, waits for a login, and may drop the
 * connection to make the game try again. In the second the game faces an address where nothing
 * listens, once for each language. Both put the keys in the environment and the address in the
 * options before the game is built.
 */
#include "shell/loading.h"

#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/platform/log.h"
#include "engine/platform/socket_channel.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "net/network_ctrl.h"
#include "support/connection.h"
#include "support/text_faults.h"
#include "support/whole_game.h"

namespace {

/// The start scene, facing a server that leaves every login unanswered.
class LoadingScreen : public testing::Test {
protected:
    LoadingScreen() {
        gateway.loginAnswer = nullptr;
        setenv("COMETPOP_APP_KEY", gateway.credentials.appKey.c_str(), 1);
        setenv("COMETPOP_APP_SECRET", gateway.credentials.appSecret.c_str(), 1);
        app::Options options;
        options.server = gateway.url();
        game.emplace(options);
        loading = engine::findComponent<Loading>();
    }

    /// The names of the phase pictures that show, run together.
    static std::string phasesShown() {
        std::string shown;
        for (const auto& phase : engine::findObject("Phases")->children()) {
            if (phase->isActive()) shown += phase->name;
        }
        return shown;
    }

    // Members are destroyed in reverse order, so the game goes before the gateway that it is
    // connected to.
    support::ScriptedGateway gateway;
    std::optional<support::WholeGame> game;
    engine::Ref<Loading> loading;
};

TEST_F(LoadingScreen, HoldsAtHalfUntilTheServerAnswersAndThenEntersTheGame) {
    gateway.awaitLogin();
    support::runSeconds(3);
    EXPECT_EQ(loading->login_pro, 50);
    EXPECT_EQ(loading->loasingBar->fill(), 0.5f);

    gateway.loginAnswer = gateway.welcome();
    // The login already sent stays unanswered, so a new loginAnswer alone changes nothing. The
    // drop makes the game log in again and get the welcome.
    gateway.drop();
    ASSERT_TRUE(support::runUntil([&] { return loading->isLoginSuc; }));
    EXPECT_GE(loading->login_pro, 95);
    support::runFrames(7);
    EXPECT_EQ(engine::currentScene(), "Main");
    EXPECT_TRUE(drive::isVisible("CreditNode"));
    for (const char* step : {"ALL_loading2", "ALL_loading3"}) EXPECT_EQ(support::timesLogged(step), 1) << step;
}

TEST_F(LoadingScreen, ShowsWhyALoginWasRefusedAndTriesAgain) {
    gateway.loginAnswer = {{"err", "Closed for repairs"}};
    gateway.awaitLogin();
    EXPECT_EQ(drive::textOf("Toast"), "Closed for repairs");
    EXPECT_FALSE(loading->isLoginSuc);

    gateway.loginAnswer = gateway.welcome();
    game->enterMain();
    // The sum is zero only if neither the key nor the secret has been logged.
    EXPECT_EQ(support::timesLogged(gateway.credentials.appKey) + support::timesLogged(gateway.credentials.appSecret),
              0);
}

TEST_F(LoadingScreen, ShowsOnePictureForEachStretchOfTheBar) {
    EXPECT_EQ(phasesShown(), "");
    // Set by hand, so that the bar runs on past the half where it would wait for the server.
    loading->isLoginSuc = true;
    // The rows give the first and last point of each stretch; picture 1, for example, covers 13 to
    // 25. They must ascend, because the loop below can only wait for the bar to rise.
    const std::pair<int, const char*> cases[] = {
        {1, "0"},  {12, "0"}, {13, "1"}, {25, "1"}, {26, "2"}, {37, "2"}, {38, "3"},  {50, "3"},
        {51, "4"}, {62, "4"}, {63, "5"}, {87, "5"}, {88, "6"}, {99, "6"}, {100, "7"},
    };
    for (const auto& [points, picture] : cases) {
        while (loading->login_pro < points) support::runFrames(1);
        EXPECT_EQ(phasesShown(), picture) << points;
    }
}

/// One way in which a login fails, again and again, until the server answers it.
struct LoginTrouble {
    const char *name, *cause;
    // A plain function pointer, which the lambdas in the list below can become because they
    // capture nothing.
    void (*fail)(support::ScriptedGateway& gateway);
};

class LoadingScreenInTrouble : public LoadingScreen, public testing::WithParamInterface<LoginTrouble> {};

TEST_P(LoadingScreenInTrouble, SaysSoAndTellsStderrOnce) {
    testing::internal::CaptureStderr();
    for (int time = 0; time < 3; ++time) {
        gateway.awaitLogin();
        // Each failure leads to one new connection, so the same trouble is met three times. The
        // single line break counted below then shows that stderr was told once and not at each
        // attempt.
        EXPECT_EQ(gateway.connections, time + 1);
        GetParam().fail(gateway);
        support::runFrames(2);
        EXPECT_TRUE(drive::isVisible("ServerNotice")) << time;
    }
    game->keepShot(fmt::format("loading-{}", GetParam().name));
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
    EXPECT_THAT(told, testing::HasSubstr(gateway.url()));
    EXPECT_THAT(told, testing::HasSubstr(GetParam().cause));
    // Failed logins must not move the bar past the half.
    EXPECT_EQ(loading->login_pro, 50);

    gateway.loginAnswer = gateway.welcome();
    gateway.awaitLogin();
    EXPECT_FALSE(drive::isVisible("ServerNotice"));
    game->enterMain();
}

INSTANTIATE_TEST_SUITE_P(
    , LoadingScreenInTrouble,
    testing::Values(LoginTrouble{"Refused", "refused the login (status 403)",
                                 [](auto& gateway) { gateway.sendText(R"({"status":"403"})"); }},
                    LoginTrouble{"CutBeforeTheAnswer", "cut before the login was answered",
                                 [](auto& gateway) { gateway.drop(); }},
                    LoginTrouble{"AnsweredInOneFrameTooLong", "longer than the 4 MB that the game takes in one frame",
                                 [](auto& gateway) {
                                     // Twice the limit, so the frame is too long whatever the rest
                                     // of the message adds.
                                     gateway.sendBinary(std::string(2 * engine::SocketChannel::messageLimit, 'x'));
                                 }}),
    [](const auto& trouble) { return std::string(trouble.param.name); });

}  // namespace

namespace {

/// The start scene in one language, facing an address where nothing listens.
struct Language {
    const char *code, *noticeWord, *loading;
};

class UnreachableServer : public testing::TestWithParam<Language> {
protected:
    UnreachableServer() {
        setenv("COMETPOP_APP_KEY", support::ScriptedGateway::credentials.appKey.c_str(), 1);
        setenv("COMETPOP_APP_SECRET", support::ScriptedGateway::credentials.appSecret.c_str(), 1);
        // The temporary gateway is destroyed at the end of this statement. Its address stays well
        // formed, but nobody listens there any more.
        options.server = support::ScriptedGateway().url();
        options.phone.locale = phone::Locale::parse(GetParam().code);
        options.window = {540, 960};
    }

    app::Options options;
};

TEST_P(UnreachableServer, TheLoadingScreenSaysSoInThePlayersLanguageWhileTheGameKeepsTrying) {
    testing::internal::CaptureStderr();
    support::WholeGame game(options);
    ASSERT_TRUE(drive::waitUntil([] { return drive::isVisible("ServerNotice"); }, 2));
    // Long enough for at least four reconnects, during which the notice has to stay and stderr
    // must get no second line.
    support::runSeconds(16);
    EXPECT_TRUE(drive::isVisible("ServerNotice"));
    EXPECT_GE(NetWorkCtrl::Instance().reConnetCount, 4);
    EXPECT_THAT(drive::textOf("ServerNotice"), testing::HasSubstr(GetParam().noticeWord));
    EXPECT_EQ(drive::textOf("LoadingText"), GetParam().loading);
    EXPECT_THAT(support::textFaults(), testing::IsEmpty());
    game.keepShot(fmt::format("{}-loading-no-server", GetParam().code));

    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
    EXPECT_THAT(told, testing::HasSubstr(options.server));
    EXPECT_EQ(engine::log::errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, UnreachableServer,
                         testing::Values(Language{"en", "server", "Loading..."},
                                         Language{"es", "servidor", "Cargando..."},
                                         Language{"pt_BR", "servidor", "Carregando..."},
                                         Language{"id", "Server", "Memuat..."}),
                         [](const auto& language) { return std::string(language.param.code); });

}  // namespace
