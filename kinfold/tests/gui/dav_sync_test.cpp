// SPDX-License-Identifier: GPL-3.0-or-later
// Accounts as a user meets them: the built program syncing a document with a real radicale on
// 127.0.0.1, checked over HTTP with curl; faults from a server stopped or answering nonsense.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include "../../../platform/tests/RunProgram.h"
#include "DavServers.h"
#include "birthdays/ImportCommand.h"
#include "dav/DavClient.h"
#include "dav/QtDavTransport.h"
#include "view/core/CalendarExport.h"

namespace fs = std::filesystem;

namespace {

class DavSync : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("kinfold-dav-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "home" / ".run");
        fs::permissions(dir / "home" / ".run", fs::perms::owner_all);
        const std::string problem = server.Start(dir / "radicale");
        ASSERT_EQ(problem, "");
        // The principal and its address book, as another client would have made them.
        server.Curl("PROPFIND", "/ann/");
        ASSERT_EQ(server.MakeAddressBook("/ann/contacts/"), 201);
    }
    void TearDown() override
    {
        server.Stop();
        fs::remove_all(dir);
    }

    // The program without the user's session bus (no secret service), `input` on standard input.
    runprogram::Result Run(std::vector<std::string> args, const std::string& input = "")
    {
        args.insert(args.begin(), {"-u", "DBUS_SESSION_BUS_ADDRESS", KQ_PROGRAM});
        return runprogram::Run("/usr/bin/env", args, Home(), {}, &input);
    }
    runprogram::Result Sync(const std::string& password = "secret")
    {
        return Run({"--sync", "--password-stdin", Doc()}, password + "\n");
    }
    runprogram::Result AddAccount(const std::string& password = "secret")
    {
        return Run({"--add-account", server.Url(), "--user", "ann"}, password + "\n");
    }
    std::string Home() const { return (dir / "home").string(); }
    std::string Doc() const { return (dir / "home" / "birthdays.kfd").string(); }
    BirthdayList Load() const
    {
        BirthdayList list;
        std::string error;
        EXPECT_TRUE(LoadKfdFile(Doc(), list, error)) << error;
        return list;
    }
    std::string Bytes(const fs::path& p) const
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> Events() const { return server.Members("/ann/birthdays/"); }

    fs::path dir;
    davtest::Radicale server;
};

const char* kAnn = "UID:ann\r\nFN:Ann Smith\r\nN:Smith;Ann;;;\r\nBDAY:1950-01-12\r\n";
const char* kBob = "UID:bob\r\nFN:Bob Jones\r\nBDAY:--0305\r\n";
const char* kNoBirthday = "UID:carl\r\nFN:Carl Nobody\r\n";

} // namespace

TEST_F(DavSync, ChangesOnTheServerReachTheListAndTheCalendarOnce)
{
    server.PutCard("/ann/contacts/ann.vcf", kAnn);
    server.PutCard("/ann/contacts/bob.vcf", kBob);
    server.PutCard("/ann/contacts/carl.vcf", kNoBirthday);
    runprogram::Result add = AddAccount();
    ASSERT_EQ(add.status, 0) << add.err;
    EXPECT_NE(add.out.find("1 address book"), std::string::npos) << add.out;

    runprogram::Result first = Sync();
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "2 added, 0 changed, 0 removed, 2 events published\n");
    BirthdayList list = Load();
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[0].text, "Ann Smith");
    EXPECT_EQ(list[1].text, "Bob Jones");
    EXPECT_EQ(list[1].year, 0);
    EXPECT_EQ(Events().size(), 2u);

    // Nothing changed: the document is not written again, nothing is put again.
    const auto stamp = fs::last_write_time(Doc());
    const std::string bytes = Bytes(Doc());
    runprogram::Result again = Sync();
    EXPECT_EQ(again.out, "0 added, 0 changed, 0 removed, 2 events published\n") << again.err;
    EXPECT_EQ(fs::last_write_time(Doc()), stamp);
    EXPECT_EQ(Bytes(Doc()), bytes);

    // A changed card changes its entry and its event; a deleted one removes both.
    server.PutCard("/ann/contacts/ann.vcf", "UID:ann\r\nFN:Ann Smith\r\nBDAY:1951-02-13\r\n");
    server.Curl("DELETE", "/ann/contacts/bob.vcf");
    runprogram::Result changed = Sync();
    EXPECT_EQ(changed.out, "0 added, 1 changed, 1 removed, 1 event published\n") << changed.err;
    list = Load();
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list[0].year, 1951);
    EXPECT_EQ(list[0].month, 2);
    std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), 1u);
    const std::string event = server.Curl("GET", "/ann/birthdays/" + events[0]);
    EXPECT_NE(event.find("DTSTART;VALUE=DATE:19510213"), std::string::npos);
    // The reminders (on by default: 7, 1 and 0 days at 09:00) go along for the phone.
    EXPECT_NE(event.find("TRIGGER:-P6DT15H"), std::string::npos) << event;
    EXPECT_NE(event.find("TRIGGER:PT9H"), std::string::npos) << event;

    // The account made again (its published state lost): the same resources, no copies.
    ASSERT_EQ(Run({"--remove-account", "1"}).status, 0);
    EXPECT_EQ(Run({"--accounts"}).out, "");
    ASSERT_EQ(AddAccount().status, 0);
    EXPECT_EQ(Sync().out, "0 added, 0 changed, 0 removed, 1 event published\n");
    EXPECT_EQ(Events(), events);

    // The calendar deleted on the server: made again at once with every event, not only the new one.
    server.Curl("DELETE", "/ann/birthdays/");
    server.PutCard("/ann/contacts/bob.vcf", kBob);
    runprogram::Result remade = Sync();
    EXPECT_EQ(remade.out, "1 added, 0 changed, 0 removed, 2 events published\n") << remade.err;
    EXPECT_EQ(Events().size(), 2u);
}

TEST_F(DavSync, TheUsersOwnChangesAndEntriesSurvive)
{
    server.PutCard("/ann/contacts/ann.vcf", kAnn);
    server.PutCard("/ann/contacts/bob.vcf", kBob);
    ASSERT_EQ(AddAccount().status, 0);
    ASSERT_EQ(Run({"--no-publish", "--add-account", server.Url("/ann/contacts/"), "--user", "ann"}, "secret\n").status, 0);
    ASSERT_EQ(Run({"--remove-account", "1"}).status, 0);
    EXPECT_NE(Run({"--accounts"}).out.find("/ann/contacts/"), std::string::npos);
    ASSERT_EQ(Sync().status, 0);

    // The user gives Ann a death date and types an entry; the server moves Ann's birthday.
    BirthdayList list = Load();
    BirthdayEntry ann = list[0];
    ann.endDate = CalendarDate(6, 1, 2020);
    list.SetAt(0, ann);
    BirthdayEntry typed(CalendarDate(3, 5, 1970));
    typed.text = "Dora Hand";
    typed.kind = BirthdayEntry::Individual;
    list.AddOrMerge(typed);
    std::string error;
    ASSERT_TRUE(SaveKfdFile(Doc(), list, error));
    server.PutCard("/ann/contacts/ann.vcf", "UID:ann\r\nFN:Ann Smith\r\nBDAY:1949-01-12\r\n");
    runprogram::Result both = Sync();
    EXPECT_EQ(both.out, "0 added, 1 changed, 0 removed, 0 events published\n") << both.err;
    list = Load();
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list[0].text, "Ann Smith");
    EXPECT_EQ(list[0].year, 1949);
    EXPECT_EQ(list[0].endDate.year, 2020);

    // A document saved by the previous version has lost the ties: matched by name and date.
    BirthdayList untied;
    for (BirthdayEntry e : list.Entries()) {
        e.tie = CardTie();
        untied.AddOrMerge(e);
    }
    ASSERT_TRUE(SaveKfdFile(Doc(), untied, error));
    EXPECT_EQ(Sync().out, "0 added, 0 changed, 0 removed, 0 events published\n");
    EXPECT_EQ(Load().GetCount(), 3);

    // Deleted on the server: Ann stays, changed by the user; Bob goes; Dora was never the server's.
    server.Curl("DELETE", "/ann/contacts/ann.vcf");
    server.Curl("DELETE", "/ann/contacts/bob.vcf");
    EXPECT_EQ(Sync().out, "0 added, 0 changed, 1 removed, 0 events published\n");
    list = Load();
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[0].text, "Ann Smith");
    EXPECT_FALSE(list[0].tie->IsSet());
    EXPECT_TRUE(list[1].SameFields(typed));
}

TEST_F(DavSync, RefusedPasswordsAndMissingServersKeepNothing)
{
    runprogram::Result wrong = AddAccount("guess");
    EXPECT_EQ(wrong.status, 3) << wrong.err;
    EXPECT_NE(wrong.err.find("refused the user name or password"), std::string::npos) << wrong.err;
    runprogram::Result none = Run({"--add-account", "http://127.0.0.1:" + std::to_string(davtest::FreePort()) + "/",
                                   "--user", "ann"},
                                  "secret\n");
    EXPECT_EQ(none.status, 4) << none.err;
    davtest::NonsenseServer nonsense;
    ASSERT_EQ(nonsense.Start(dir, "\x01\x02 this is no HTTP\r\n\r\n"), "");
    EXPECT_EQ(Run({"--add-account", nonsense.Url(), "--user", "ann"}, "secret\n").status, 4);
    EXPECT_EQ(Run({"--accounts"}).out, "");
    // Bad arguments: one line, exit 2, nothing written.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--add-account", server.Url(), "--user", "ann", "--password-stdin"},
                                         {"--remove-account", "9"}, {"--sync", "--user", "ann"}, {"--accounts", "x.kfd"},
                                         // The password in the address would be kept with the account.
                                         {"--add-account", "http://ann:secret@127.0.0.1:" + std::to_string(server.port) + "/",
                                          "--user", "ann"}}) {
        runprogram::Result r = Run(bad);
        EXPECT_EQ(r.status, 2) << bad[0];
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_EQ(Run({"--accounts"}).out, "");

    server.PutCard("/ann/contacts/ann.vcf", kAnn);
    ASSERT_EQ(AddAccount().status, 0);
    runprogram::Result refused = Sync("guess");
    EXPECT_EQ(refused.status, 3);
    EXPECT_FALSE(fs::exists(Doc()));
    // The password is in no file.
    for (const auto& e : fs::recursive_directory_iterator(dir / "home"))
        if (e.is_regular_file()) EXPECT_EQ(Bytes(e.path()).find("secret"), std::string::npos) << e.path();
}

TEST_F(DavSync, FaultsLeaveTheDocumentWholeAndTheNextSyncGoesOn)
{
    server.PutCard("/ann/contacts/ann.vcf", kAnn);
    ASSERT_EQ(AddAccount().status, 0);
    ASSERT_EQ(Sync().status, 0);
    const std::string before = Bytes(Doc());

    // Stopped: one message, the document as it was.
    server.PutCard("/ann/contacts/bob.vcf", kBob);
    server.Stop();
    runprogram::Result stopped = Sync();
    EXPECT_EQ(stopped.status, 4);
    EXPECT_NE(stopped.err.find("refused the connection"), std::string::npos) << stopped.err;
    EXPECT_EQ(Bytes(Doc()), before);

    // Stopped half-way, or answering nonsense half-way: neither the list nor the state moves.
    ASSERT_EQ(server.Start(server.dir), "");
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    struct HalfWay : IDavTransport {
        QtDavTransport real{"ann", "secret"};
        int left = 0;
        bool nonsense = false;
        std::vector<DavReply> Send(const std::vector<DavRequest>& requests) override
        {
            std::vector<DavReply> out;
            for (const DavRequest& q : requests) {
                if (left-- > 0) out.push_back(real.SendOne(q));
                else if (nonsense) out.push_back({DavReply::None, "", 207, {}, "<multistatus xmlns=\"DAV:\"><response>"});
                else out.push_back({DavReply::Refused, "down"});
            }
            return out;
        }
    };
    for (bool nonsense : {false, true}) {
        for (int left = 0;; ++left) {
            HalfWay transport;
            transport.left = left;
            transport.nonsense = nonsense;
            BirthdayList list = Load();
            Account account;
            account.server = server.Url();
            account.user = "ann";
            account.publish = false;
            AccountSyncResult r = SyncAccount(account, list, transport, [](const BirthdayList&) { return std::string(); });
            if (!r.fault.exitCode) break;
            if (nonsense && left > 0) EXPECT_NE(r.fault.message.find("makes no sense"), std::string::npos) << r.fault.message;
            EXPECT_EQ(list.GetCount(), 1) << left;
            EXPECT_EQ(account.bookStates, "") << left;
        }
    }
    runprogram::Result resumed = Sync();
    EXPECT_EQ(resumed.out, "1 added, 0 changed, 0 removed, 2 events published\n") << resumed.err;
}

TEST_F(DavSync, CertificatesTimeOutsAndConflictsEachGetTheirAnswer)
{
    // A certificate nobody vouches for is refused, and named.
    davtest::Radicale secure;
    ASSERT_EQ(secure.Start(dir / "secure", true), "");
    runprogram::Result tls = Run({"--add-account", secure.Url(), "--user", "ann"}, "secret\n");
    EXPECT_EQ(tls.status, 1);
    EXPECT_NE(tls.err.find("\"kinfold-test.invalid\""), std::string::npos) << tls.err;
    EXPECT_NE(tls.err.find("not accepted"), std::string::npos) << tls.err;
    EXPECT_EQ(Run({"--accounts"}).out, "");

    // A server that takes the connection and says nothing.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    davtest::NonsenseServer silent;
    ASSERT_EQ(silent.Start(dir, ""), "");
    QtDavTransport impatient("ann", "secret", 300);
    DavFindings findings;
    DavFault fault;
    EXPECT_FALSE(DavClient(impatient).Discover(silent.Url(), findings, fault));
    EXPECT_EQ(fault.exitCode, 4);
    EXPECT_NE(fault.message.find("did not answer"), std::string::npos) << fault.message;

    // Someone else changed the published event: read again, then put once more.
    server.PutCard("/ann/contacts/ann.vcf", kAnn);
    ASSERT_EQ(AddAccount().status, 0);
    ASSERT_EQ(Sync().status, 0);
    const std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), 1u);
    std::string theirs = server.Curl("GET", "/ann/birthdays/" + events[0]);
    theirs.replace(theirs.find("SUMMARY:"), 8, "SUMMARY:Changed elsewhere ");
    server.Curl("PUT", "/ann/birthdays/" + events[0], theirs, nullptr, "-H 'Content-Type: text/calendar'");
    server.PutCard("/ann/contacts/ann.vcf", "UID:ann\r\nFN:Ann Smith\r\nBDAY:1950-01-13\r\n");
    runprogram::Result conflict = Sync();
    EXPECT_EQ(conflict.out, "0 added, 1 changed, 0 removed, 1 event published\n") << conflict.err;
    EXPECT_NE(server.Curl("GET", "/ann/birthdays/" + events[0]).find("DTSTART;VALUE=DATE:19500113"), std::string::npos);
    EXPECT_EQ(Events(), events);
}

TEST_F(DavSync, PasswordsLiveInTheSecretStore)
{
    server.PutCard("/ann/contacts/ann.vcf", kAnn);
    // A secret service of the test's own on a private bus, its keyring in the test's home.
    auto inSession = [&](std::vector<std::string> args, const std::string& input) {
        args.insert(args.begin(), {"-u", "DBUS_SESSION_BUS_ADDRESS", "dbus-run-session", "--", "sh", "-c",
                                   "printf kinfold-test | gnome-keyring-daemon --unlock --components=secrets "
                                   ">/dev/null 2>&1 || exit 70; exec \"$@\"",
                                   "sh", KQ_PROGRAM});
        return runprogram::Run("/usr/bin/env", args, Home(), {}, &input);
    };
    runprogram::Result add = inSession({"--add-account", server.Url(), "--user", "ann"}, "secret\n");
    ASSERT_NE(add.status, 70) << "cannot start gnome-keyring-daemon on a private session bus";
    ASSERT_EQ(add.status, 0) << add.err;
    EXPECT_EQ(add.err.find("not kept"), std::string::npos) << add.err;
    runprogram::Result sync = inSession({"--sync", Doc()}, "");
    EXPECT_EQ(sync.status, 0) << sync.err;
    EXPECT_EQ(sync.out, "1 added, 0 changed, 0 removed, 1 event published\n");
    EXPECT_EQ(Bytes(dir / "home" / ".config" / "Quorvanth Software" / "Kinfold.conf").find("secret"), std::string::npos);
    // Without the secret service the password is asked for.
    EXPECT_EQ(Run({"--sync", Doc()}).status, 3);
}

TEST_F(DavSync, ASyncWithNothingChangedAsksOnceAndMissesNothing)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    struct Counting : IDavTransport {
        QtDavTransport real{"ann", "secret"};
        int sent = 0;
        std::vector<DavReply> Send(const std::vector<DavRequest>& requests) override
        {
            sent += (int)requests.size();
            return real.Send(requests);
        }
    } transport;
    const auto events = [](const BirthdayList& l) { return ExportCalendar(l, CalendarExportOptions()); };
    server.PutCard("/ann/contacts/ann.vcf", kAnn);
    server.PutCard("/ann/contacts/bob.vcf", kBob);
    Account account;
    account.server = server.Url();
    account.user = "ann";
    BirthdayList list;
    ASSERT_EQ(SyncAccount(account, list, transport, events).fault.message, "");
    ASSERT_EQ(Events().size(), 2u);

    // Once the book's ctag is known (from the sync after the first), only that is asked for.
    ASSERT_EQ(SyncAccount(account, list, transport, events).fault.message, "");
    transport.sent = 0;
    AccountSyncResult same = SyncAccount(account, list, transport, events);
    EXPECT_EQ(same.fault.message, "");
    EXPECT_FALSE(same.counts.touched);
    EXPECT_EQ(same.events, 2);
    EXPECT_EQ(transport.sent, 1);

    // The previous version reads a change and keeps its state, but not the tags; the card changed
    // back gives the book its old ctag again, which must not pass for "nothing changed".
    const std::string tags = account.tags;
    server.PutCard("/ann/contacts/ann.vcf", "UID:ann\r\nFN:Ann Smith\r\nN:Smith;Ann;;;\r\nBDAY:1951-01-12\r\n");
    account.tags.clear();
    ASSERT_EQ(SyncAccount(account, list, transport, events).counts.changed, 1);
    account.tags = tags;
    server.PutCard("/ann/contacts/ann.vcf", kAnn);
    EXPECT_EQ(SyncAccount(account, list, transport, events).counts.changed, 1);
    EXPECT_EQ(list[0].year, 1950);

    // An event deleted on the server by someone else is put back with the next change.
    const std::vector<std::string> published = Events();
    server.Curl("DELETE", "/ann/birthdays/" + published[1]);
    server.PutCard("/ann/contacts/ann.vcf", "UID:ann\r\nFN:Ann Smith\r\nN:Smith;Ann;;;\r\nBDAY:1950-01-13\r\n");
    AccountSyncResult repaired = SyncAccount(account, list, transport, events);
    EXPECT_EQ(repaired.fault.message, "");
    EXPECT_EQ(Events(), published);
}
