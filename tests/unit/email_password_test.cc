/*
 * Checks Base64 coding and the stored form of email passwords, which is eight asterisks followed
 * by Base64 text. Known stored forms are pinned in both directions, and decoding takes any text
 * without the eight-asterisk prefix as the password itself.
 */
#include <gtest/gtest.h>

#include "delivery/base64.h"
#include "delivery/password.h"

namespace qarix {
namespace {

TEST(Base64, EncodesWithPaddingAndDecodesLeniently) {
  EXPECT_EQ(Base64Encode(""), "");
  EXPECT_EQ(Base64Encode("f"), "Zg==");
  EXPECT_EQ(Base64Encode("fo"), "Zm8=");
  EXPECT_EQ(Base64Encode("foo"), "Zm9v");
  // +/+/ covers the last two alphabet characters, values 62 and 63.
  EXPECT_EQ(Base64Encode("\xFB\xFF\xBF"), "+/+/");
  EXPECT_EQ(Base64Decode("Zm9vYg=="), "foob");
  EXPECT_EQ(Base64Decode("Zm 9v\r\nYg"), "foob");   // stray characters are skipped
  EXPECT_EQ(Base64Decode("Zm8=Zm9v"), "fo");        // stops at the first "="
  EXPECT_EQ(Base64Decode("+/+/"), "\xFB\xFF\xBF");
}

TEST(Base64, RoundTripsEveryByte) {
  std::string all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  // Dropping 0 to 5 leading bytes gives lengths 256 down to 251, so each remainder mod 3, and with
  // it each padding case, is round-tripped.
  for (std::size_t n = 0; n <= 5; ++n) {
    EXPECT_EQ(Base64Decode(Base64Encode(all.substr(n))), all.substr(n));
  }
}

struct KnownPassword {
  const char16_t* plain;
  const char16_t* stored;
};

// The stored forms the product's other components read.
const KnownPassword kKnown[] = {
    {u"", u""},
    {u"x", u"********eAE="},
    {u"abc", u"********YQFgA2cF"},
    {u"Geheim!1", u"********RwFnA2wFYwdhCWcLLQ0/Dw=="},
    {u"p\u00E4ssw\u00F6rd\u20AC", u"********cAHmA3cFdQd/CfwLfg1qD7wx"},
    {u"\u79D8\u5BC6", u"********2HjEWA=="},
};

TEST(EmailPassword, KnownStoredForms) {
  for (const auto& k : kKnown) {
    EXPECT_EQ(EncodeEmailPassword(k.plain), k.stored);
    EXPECT_EQ(DecodeEmailPassword(k.stored), k.plain);
  }
}

TEST(EmailPassword, PlainTextIsUsedAsItStands) {
  EXPECT_EQ(DecodeEmailPassword(u"secret"), u"secret");
  EXPECT_EQ(DecodeEmailPassword(u"*******x"), u"*******x");     // seven asterisks
  EXPECT_EQ(DecodeEmailPassword(u"****"), u"****");
  // Eight asterisks mark the stored form even when a person meant them as a password.
  EXPECT_EQ(DecodeEmailPassword(u"********"), u"");
  // A blank inside the Base64 part is skipped, just as Base64Decode skips stray characters.
  EXPECT_EQ(DecodeEmailPassword(u"********YQFg A2cF"), u"abc");
}

TEST(EmailPassword, LongestPasswordThatFits) {
  const Text fits(kMaxEmailPasswordChars, u'\u00E9');
  const Text tooLong(kMaxEmailPasswordChars + 1, u'a');
  // The longest password that fits stores in exactly 256 characters; one character more gives 260.
  EXPECT_EQ(EncodeEmailPassword(fits).size(), 256u);
  EXPECT_EQ(EncodeEmailPassword(tooLong).size(), 260u);
  EXPECT_TRUE(EmailPasswordFits(fits));
  EXPECT_FALSE(EmailPasswordFits(tooLong));
  EXPECT_EQ(DecodeEmailPassword(EncodeEmailPassword(fits)), fits);
}

}  // namespace
}  // namespace qarix
