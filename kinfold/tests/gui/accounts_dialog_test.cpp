// SPDX-License-Identifier: GPL-3.0-or-later
// File > "Accounts..." and "Sync Now" as a new user meets them: an account added in the dialog,
// a sync, a card edited on the server, a sync again; a refused password asked for again.
#include <memory>
#include <QCheckBox>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include "DavServers.h"
#include "DialogDriver.h"
#include "app/AccountsDlg.h"
#include "app/MainFrame.h"
#include "dav/KeychainSecrets.h"
#include "view/KinfoldDoc.h"

namespace fs = std::filesystem;

namespace {

class MemorySecrets : public ISecretStore {
public:
    Result Read(const std::string& key, std::string& password, std::string&) override
    {
        auto it = values.find(key);
        if (it == values.end()) return NotFound;
        password = it->second;
        return Ok;
    }
    Result Write(const std::string& key, const std::string& password, std::string&) override
    {
        values[key] = password;
        return Ok;
    }
    Result Remove(const std::string& key, std::string&) override { return values.erase(key) ? Ok : NotFound; }
    std::map<std::string, std::string> values;
};

class AccountsDialog : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        SetAppSecrets(&secrets);
        dir = fs::temp_directory_path() / ("kinfold-accounts-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        ASSERT_EQ(server.Start(dir), "");
        server.Curl("PROPFIND", "/ann/");
        ASSERT_EQ(server.MakeAddressBook("/ann/contacts/"), 201);
        server.PutCard("/ann/contacts/ann.vcf", "UID:ann\r\nFN:Ann Smith\r\nBDAY:1950-01-12\r\n");
    }
    void TearDown() override
    {
        SetAppSecrets(nullptr);
        server.Stop();
        fs::remove_all(dir);
        DialogTest::TearDown();
    }
    // The account as a user types it into Add Account, then OK.
    void AddInDialog(const std::string& password, const std::string& address = "")
    {
        WhenModal<CAccountsDlg>([this, password, address](CAccountsDlg* d) {
            WhenModal<CAccountEditDlg>([this, password, address](CAccountEditDlg* e) {
                TypeInto(e->m_ctlServer, QString::fromStdString(address.empty() ? server.Url() : address));
                TypeInto(e->m_ctlUser, "ann");
                TypeInto(e->m_ctlPassword, QString::fromStdString(password));
                e->m_btnOk->click();
                // Refused: the dialog stays open; the test closes it.
                if (e->isVisible()) e->reject();
            });
            d->m_btnAdd->click();
            listed = d->m_ctlList->count() ? d->m_ctlList->item(0)->text().toStdString() : "";
            d->reject();
        });
        CAccountsDlg(nullptr).exec();
    }

    MemorySecrets secrets;
    fs::path dir;
    davtest::Radicale server;
    std::string listed;
};

} // namespace

TEST_F(AccountsDialog, AnAccountAddedInTheDialogSyncsTheList)
{
    AddInDialog("guess");
    EXPECT_EQ(listed, "");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("refused"), std::string::npos) << messages[0];
    EXPECT_TRUE(secrets.values.empty());

    // A password in the address would be kept in the settings with it.
    messages.clear();
    AddInDialog("", "http://ann:secret@127.0.0.1:" + std::to_string(server.port) + "/");
    EXPECT_EQ(listed, "");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("password out of"), std::string::npos) << messages[0];
    for (const auto& kv : store.values) EXPECT_EQ(kv.second.find("secret"), std::string::npos) << kv.first.second;

    messages.clear();
    AddInDialog("secret");
    EXPECT_NE(listed.find("ann at " + server.Url()), std::string::npos) << listed;
    EXPECT_EQ(secrets.values.begin()->second, "secret");
    // The settings hold everything but the password.
    for (const auto& kv : store.values) EXPECT_EQ(kv.second.find("secret"), std::string::npos) << kv.first.second;

    auto docOwner = std::make_unique<CKinfoldDoc>();  // outlives the frame, which does not own it
    CKinfoldDoc* doc = docOwner.get();
    CMainFrame frame(doc);
    frame.SyncNow(false);
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_EQ(doc->List().GetCount(), 1);
    EXPECT_EQ(doc->List()[0].year, 1950);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(server.Members("/ann/birthdays/").size(), 1u);

    // Edited on the server; the stored password now refused: asked again, then kept.
    server.PutCard("/ann/contacts/ann.vcf", "UID:ann\r\nFN:Ann Smith\r\nBDAY:1952-01-12\r\n");
    secrets.values.begin()->second = "old";
    WhenModal<QInputDialog>([](QInputDialog* d) {
        EXPECT_NE(d->labelText().indexOf("refused"), -1);
        d->setTextValue("secret");
        d->accept();
    });
    frame.SyncNow(false);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(doc->List()[0].year, 1952);
    EXPECT_EQ(secrets.values.begin()->second, "secret");

    // A new address, the password left as it was: the stored one goes with the account.
    WhenModal<CAccountsDlg>([this](CAccountsDlg* d) {
        WhenModal<CAccountEditDlg>([this](CAccountEditDlg* e) {
            e->m_ctlServer->clear();
            TypeInto(e->m_ctlServer, QString::fromStdString(server.Url("/ann/")));
            e->m_btnOk->click();
            if (e->isVisible()) e->reject();
        });
        d->m_btnEdit->click();
        d->reject();
    });
    CAccountsDlg(nullptr).exec();
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(secrets.values["ann@" + server.Url("/ann/")], "secret");
}

KINFOLD_DIALOG_TEST_MAIN()
