/*
 * Checks setting, reading, deleting and counting registry data below one test key of the current
 * user. The fixture deletes that key before and after each test, so every test starts without it.
 * Keys are made directly through the Windows API, values through the call under test, and access
 * failures come from narrowed rights or a narrowed security descriptor.
 */
#include "common/registry.h"

#include "tests/win32/portability/either_width/fixtures.h"

#include <sddl.h>

#include <vector>

namespace {

const HKEY root = HKEY_CURRENT_USER;
// The fixture deletes this key with all that is below it, so nothing worth keeping may be stored
// here.
const TCHAR* const base = TEXT("SOFTWARE\\Corvalenta\\Portability test");

Text below_base(const TCHAR* path)
{
    return base + Text{TEXT("\\")} + path;
}

class Registry : public testing::Test {
protected:
    // The result is not checked, because the key is normally absent at this point.
    void SetUp() override { RegDeleteTree(root, base); }
    void TearDown() override { RegDeleteTree(root, base); }

    // Missing keys along the path are created too, so "tree\a\deep" makes up to three.
    static UniqueKey create_key(const TCHAR* path)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKey(root, below_base(path).c_str(), &key), ERROR_SUCCESS);
        return UniqueKey{key};
    }

    // Takes the rights in the security descriptor language and replaces only the key's access
    // list. The parsed descriptor is allocated by the system and has to be freed with LocalFree.
    static void set_rights(const UniqueKey& key, const TCHAR* rights)
    {
        PSECURITY_DESCRIPTOR parsed = nullptr;
        ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptor(rights, SDDL_REVISION_1, &parsed, nullptr));
        const UniqueLocal<void> descriptor{parsed};
        ASSERT_EQ(RegSetKeySecurity(key.get(), DACL_SECURITY_INFORMATION, descriptor.get()), ERROR_SUCCESS);
    }

    // The handle stays null if the key cannot be opened, so a key without read access would count
    // as missing too.
    static bool key_exists(const TCHAR* path)
    {
        HKEY key = nullptr;
        RegOpenKeyEx(root, below_base(path).c_str(), 0, KEY_READ, &key);
        return UniqueKey{key} != nullptr;
    }

    static BOOL set_bytes(const TCHAR* name, const std::vector<BYTE>& data, REGSAM access = KEY_SET_VALUE,
                          DWORD* disposition = nullptr)
    {
        return AW(SetRegistryValue)(root, base, name, data.data(), REG_BINARY, static_cast<DWORD>(data.size()), access,
                                    nullptr, disposition);
    }
};

TEST_F(Registry, AValueIsSetReadAndDeleted)
{
    // The order matters: the first case creates the key, and the second then finds it and
    // overwrites 5000 bytes with none.
    const std::pair<std::vector<BYTE>, DWORD> cases[] = {
        {std::vector<BYTE>(5000, 0xA5), REG_CREATED_NEW_KEY},
        {{}, REG_OPENED_EXISTING_KEY},
    };
    for (const auto& [stored, expected_disposition] : cases) {
        DWORD disposition = 0;
        ASSERT_TRUE(set_bytes(TEXT("data"), stored, KEY_SET_VALUE, &disposition));
        EXPECT_EQ(disposition, expected_disposition);

        DWORD type = 0;
        // Starts at 1, so that the case without data passes only if the call writes 0.
        DWORD size = 1;
        const UniqueHeap<BYTE> data = AW(QueryRegistryValueAlloc)(root, base, TEXT("data"), &type, &size);
        // Even a value without data gives a buffer, which keeps null free to mean failure.
        ASSERT_TRUE(data);
        EXPECT_EQ(type, DWORD{REG_BINARY});
        EXPECT_EQ(std::vector(data.get(), data.get() + size), stored);
    }

    EXPECT_TRUE(AW(DeleteRegistryValue)(root, base, TEXT("data")));
    EXPECT_TRUE(
        failed_with(ERROR_FILE_NOT_FOUND, AW(QueryRegistryValueAlloc)(root, base, TEXT("data"), nullptr, nullptr)));
    EXPECT_TRUE(failed_with(ERROR_FILE_NOT_FOUND, AW(DeleteRegistryValue)(root, base, TEXT("data"))));
}

TEST_F(Registry, SettingUsesTheRightsThatItWasGiven)
{
    EXPECT_TRUE(failed_with(ERROR_ACCESS_DENIED, set_bytes(TEXT("data"), {1}, KEY_READ)));
}

TEST_F(Registry, ATreeIsDeletedWhole)
{
    // The tree mixes a nested key with short and long sibling names, and the neighbour must
    // outlive it.
    for (const TCHAR* path :
         {TEXT("tree\\a\\deep"), TEXT("tree\\a much longer name"), TEXT("tree\\b"), TEXT("neighbour")})
        create_key(path);

    EXPECT_TRUE(AW(DeleteRegistryKeyTree)(root, base, TEXT("tree"), L'\\'));

    EXPECT_FALSE(key_exists(TEXT("tree")));
    EXPECT_TRUE(key_exists(TEXT("neighbour")));
    EXPECT_TRUE(failed_with(ERROR_FILE_NOT_FOUND, AW(DeleteRegistryKeyTree)(root, base, TEXT("tree"), L'\\')));
}

TEST_F(Registry, AnEmptyNameIsNotTheParent)
{
    create_key(TEXT("precious"));
    // Joined to the base, either name would mean the base key itself, and "precious" would go with
    // it.
    for (const TCHAR* name : {TEXT(""), TEXT("\\")})
        EXPECT_TRUE(failed_with(ERROR_INVALID_PARAMETER, AW(DeleteRegistryKeyTree)(root, base, name, L'\\')));
    EXPECT_TRUE(key_exists(TEXT("precious")));
}

TEST_F(Registry, CountingSeesOneLevel)
{
    create_key(TEXT("a\\deep"));
    ASSERT_TRUE(set_bytes(TEXT("one"), {1}) && set_bytes(TEXT("two"), {2}));
    DWORD subkeys = 99;
    DWORD values = 99;

    EXPECT_TRUE(AW(CountRegistryKeyEntries)(root, base, 0, &subkeys, &values));
    // Only "a" counts as a subkey, since "deep" lies below it; the values are "one" and "two".
    EXPECT_EQ(std::pair(subkeys, values), std::pair(1ul, 2ul));
    EXPECT_TRUE(AW(CountRegistryKeyEntries)(root, base, 0, nullptr, nullptr));
}

TEST_F(Registry, AKeyThatMayOnlyBeReadIsNeitherCountedNorDeleted)
{
    // A protected list that inherits nothing and allows everyone to read the key; the next one
    // allows full access.
    const TCHAR* everyone_may_read = TEXT("D:P(A;;KR;;;WD)");
    const TCHAR* everyone_may_do_all = TEXT("D:P(A;;KA;;;WD)");
    // Rights are checked when a key is opened, so this handle can still change them after the key
    // is locked.
    const UniqueKey key = create_key(TEXT("tree\\locked"));
    set_rights(key, everyone_may_read);
    const Text locked = below_base(TEXT("tree\\locked"));

    EXPECT_TRUE(
        failed_with(ERROR_ACCESS_DENIED, AW(CountRegistryKeyEntries)(root, locked.c_str(), 0, nullptr, nullptr)));
    EXPECT_TRUE(failed_with(ERROR_ACCESS_DENIED, AW(DeleteRegistryKeyTree)(root, base, TEXT("tree"), L'\\')));
    // Otherwise TearDown could not delete the locked key, and it would still be there for later
    // tests.
    set_rights(key, everyone_may_do_all);
}

}  // namespace
