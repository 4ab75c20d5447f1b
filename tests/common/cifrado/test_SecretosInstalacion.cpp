// Sealed secrets: round trip, tampering, another installation's key.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <functional>

#include "EntornoTemporal.h"
#include "cifrado/SecretosInstalacion.h"

class Secretos : public PruebaConEntorno {};

TEST_F(Secretos, RoundTripNeverShowsThePlainTextAndUsesAFreshNonce) {
  const QString clave = QStringLiteral("Server=db;Pwd=ñandú'\"; DROP--");
  const QString a = SecretosInstalacion::sellar(clave);
  const QString b = SecretosInstalacion::sellar(clave);
  ASSERT_TRUE(SecretosInstalacion::esSellado(a));
  // Equal texts must not give equal sealed forms, or anyone comparing two of them could tell that
  // the secrets match.
  EXPECT_NE(a, b);
  EXPECT_FALSE(a.contains(QStringLiteral("Pwd")));
  EXPECT_EQ(SecretosInstalacion::abrir(a).value_or(QString()), clave);
  // A sealed empty text opens to an empty string, not to a refusal. The fallback "x" keeps the two
  // apart.
  EXPECT_EQ(SecretosInstalacion::abrir(SecretosInstalacion::sellar(QString())).value_or(QStringLiteral("x")),
            QString());
  const QFileInfo fi(SecretosInstalacion::rutaClave());
  EXPECT_FALSE(fi.permissions() & QFileDevice::ReadOther);
}

TEST_F(Secretos, AlteredTextPlainTextAndForeignKeyAreRefused) {
  QString s = SecretosInstalacion::sellar(QStringLiteral("secreto"));
  QString alterado = s;
  // Swapping in A, or B where A already stands, guarantees a real change that keeps the length and
  // stays within the Base64 alphabet.
  alterado[alterado.size() - 3] = alterado[alterado.size() - 3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
  EXPECT_FALSE(SecretosInstalacion::abrir(alterado).has_value());
  EXPECT_FALSE(SecretosInstalacion::abrir(QStringLiteral("secreto")).has_value());
  EXPECT_FALSE(SecretosInstalacion::abrir(QStringLiteral("vsb1:")).has_value());
  // Another installation: a new key file.
  ASSERT_TRUE(QFile::remove(SecretosInstalacion::rutaClave()));
  // The unaltered text is used, so the replaced key is the only reason left for the refusal.
  EXPECT_FALSE(SecretosInstalacion::abrir(s).has_value());
}

TEST_F(Secretos, ALotOpensWhatOneCallOpensAndRefusesTheSame) {
  const QString s = SecretosInstalacion::sellar(QStringLiteral("secreto"));
  QString alterado = s;
  alterado[alterado.size() - 3] = alterado[alterado.size() - 3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
  {
    // The block ends the first lot before the key file is removed; the second lot below is then
    // created with the old key already gone.
    const SecretosInstalacion::Lote lote;
    EXPECT_EQ(lote.abrir(s).value_or(QString()), QStringLiteral("secreto"));
    for (const QString& t : {alterado, QStringLiteral("secreto"), QStringLiteral("vsb1:"), QString()})
      EXPECT_FALSE(lote.abrir(t).has_value()) << t.toStdString();
  }
  ASSERT_TRUE(QFile::remove(SecretosInstalacion::rutaClave()));
  const SecretosInstalacion::Lote otra;
  EXPECT_FALSE(otra.abrir(s).has_value()) << "another installation's key";
}

TEST_F(Secretos, ASealedTextThatIsNoCleanBase64IsRefused) {
  const QString s = SecretosInstalacion::sellar(QStringLiteral("secreto"));
  // The cases below add and remove padding, so they only mean something if the sealed text ends in
  // "=".
  ASSERT_TRUE(s.endsWith(u'='));
  // Skips the five characters of the "vsb1:" prefix.
  const QString cuerpo = s.mid(5);
  // Padding is tried in excess, missing and in mid-text, then characters outside the alphabet,
  // including a blank that a lenient decoder would skip. The last case drops one whole group of
  // four characters, three bytes: still well-formed Base64, so it has to fail on its contents.
  const QString casos[] = {
      s + u'=', s.left(s.size() - 1), s + QStringLiteral("===="),
      QStringLiteral("vsb1:") + cuerpo.left(8) + u'*' + cuerpo.mid(9),
      QStringLiteral("vsb1:") + cuerpo.left(8) + u' ' + cuerpo.mid(9),
      QStringLiteral("vsb1:") + cuerpo.left(8) + QChar(0x00E9) + cuerpo.mid(9),
      QStringLiteral("vsb1:") + cuerpo.left(8) + u'=' + cuerpo.mid(9),
      QStringLiteral("vsb1:") + cuerpo.mid(4),
  };
  for (const QString& c : casos) EXPECT_FALSE(SecretosInstalacion::abrir(c).has_value()) << c.toStdString();
  // The untouched text still opens, so the refusals above come from the alterations.
  EXPECT_EQ(SecretosInstalacion::abrir(s).value_or(QString()), QStringLiteral("secreto"));
}

// The key is kept between values, but the file as it stands is the key: one
// carried in from another station (written over the old one or put in its
// place), at once or after the key had been in use a while, or one removed,
// counts from the next value on.
TEST_F(Secretos, TheKeyFileAsItStandsSealsAndOpens) {
  // Truncates and rewrites the existing file, which is closed when the lambda returns.
  const auto escribirEncima = [](const QByteArray& k) {
    QFile f(SecretosInstalacion::rutaClave());
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(k) == k.size();
  };
  // QSaveFile writes a temporary file and moves it over the old one on commit, so a different file
  // ends up at the same path. Detecting a change must work for both ways of writing.
  const auto ponerEnSuLugar = [](const QByteArray& k) {
    QSaveFile f(SecretosInstalacion::rutaClave());
    return f.open(QIODevice::WriteOnly) && f.write(k) == k.size() && f.commit();
  };
  const struct {
    const char* caso;
    std::function<bool(const QByteArray&)> escribir;
    bool despuesDeUnRato;
  } casos[] = {
      {"written over at once", escribirEncima, false},
      {"put in its place at once", ponerEnSuLugar, false},
      {"written over after a while", escribirEncima, true},
      {"put in its place after a while", ponerEnSuLugar, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString s = SecretosInstalacion::sellar(QStringLiteral("secreto"));
    QFile f(SecretosInstalacion::rutaClave());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Read after the first sealing, so that the key file is there to be read.
    const QByteArray propia = f.readAll();
    f.close();
    // Older than the file system's clock can tell apart.
    if (c.despuesDeUnRato) QThread::msleep(2100);
    // Opening once puts the key in use right before the file changes underneath it.
    ASSERT_TRUE(SecretosInstalacion::abrir(s).has_value());
    QByteArray otra = propia;
    // Inverting every bit gives a key of the same length that differs in each byte, so the file's
    // size gives no hint of the change.
    for (char& b : otra) b = static_cast<char>(~b);
    ASSERT_TRUE(c.escribir(otra));
    EXPECT_FALSE(SecretosInstalacion::abrir(s).has_value()) << "the other station's key";
    const QString t = SecretosInstalacion::sellar(QStringLiteral("otro"));
    // The keys are swapped back and forth without a pause. Each time the text sealed under the
    // current key must open; right after the return to the first key, the other station's text
    // must be refused.
    ASSERT_TRUE(c.escribir(propia));
    EXPECT_EQ(SecretosInstalacion::abrir(s).value_or(QString()), QStringLiteral("secreto"));
    EXPECT_FALSE(SecretosInstalacion::abrir(t).has_value());
    ASSERT_TRUE(c.escribir(otra));
    EXPECT_EQ(SecretosInstalacion::abrir(t).value_or(QString()), QStringLiteral("otro"));
  }
  // Removed: a key of its own again, under which nothing sealed before opens.
  const QString s = SecretosInstalacion::sellar(QStringLiteral("secreto"));
  ASSERT_TRUE(QFile::remove(SecretosInstalacion::rutaClave()));
  EXPECT_FALSE(SecretosInstalacion::abrir(s).has_value());
  // The refused opening is enough to leave a key file in place again; no sealing has happened
  // since the removal.
  EXPECT_TRUE(QFileInfo::exists(SecretosInstalacion::rutaClave()));
  EXPECT_EQ(SecretosInstalacion::abrir(SecretosInstalacion::sellar(QStringLiteral("x"))).value_or(QString()),
            QStringLiteral("x"));
}
