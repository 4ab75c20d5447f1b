// The common-functions object itself: what it sets up at creation, what it
// writes back at its end, and the names that root its registry settings.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <utility>

#include <sys/stat.h>

#include "EntornoTemporal.h"
#include "clsZelVuzazir.h"
#include "entorno/EntornoVelmora.h"
#include "entorno/RegionalVelmora.h"
#include "registro/AlmacenRegistro.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "ventanas/EstadoTranslucidez.h"

namespace {
// Follows a clsZelVuzazir object from creation to destruction against a registry kept in a file of
// the test environment. The object takes its separators from the current locale and its
// translucency values from the registry when it is made, and stores the translucency values again
// when it ends. Inner blocks therefore matter in these tests: the closing brace is what triggers
// the write. The two helpers reach the "Ventanas" values without going through the object, so they
// can prepare and inspect what it reads and writes.
void guardarVentanas(const QString& nombre, const QVariant& v) {
  ASSERT_TRUE(ZelC_FuncionesRegistro::GuardarValor(QStringLiteral("Velmora Systems"), QStringLiteral("Velmora"),
                                                   QStringLiteral("Ventanas"), nombre, v, eCadena));
}

QVariant leerVentanas(const QString& nombre) {
  QVariant v;
  ZelC_FuncionesRegistro::LeerValor(QStringLiteral("Velmora Systems"), QStringLiteral("Velmora"),
                                    QStringLiteral("Ventanas"), nombre, v, eCadena, QString());
  return v;
}

class ZelVuzazir : public PruebaConEntorno {
 protected:
  // The locale set by a test is held outside the object and would reach the tests that follow if
  // it were not reset here.
  void TearDown() override { RegionalVelmora::restablecer(); }
};
}  // namespace

TEST_F(ZelVuzazir, SeparatorsAndMasksFollowTheLocale) {
  struct Caso { const char* locale; const char* decimal; const char* miles; };
  const Caso casos[] = {{"es_VE", ",", "."}, {"en_US", ".", ","}};
  for (const auto& c : casos) {
    // The locale has to be in place before the object is made, because the separators are read at
    // creation.
    RegionalVelmora::establecer(QLocale(QString::fromLatin1(c.locale)));
    clsZelVuzazir z;
    EXPECT_EQ(z.sSepDecimal, QString::fromLatin1(c.decimal)) << c.locale;
    EXPECT_EQ(z.sSepMillar, QString::fromLatin1(c.miles)) << c.locale;
  }
  QLocale sinGrupos(QLocale::English, QLocale::UnitedStates);
  // With grouping switched off the thousands separator must be empty, while the decimal one stays
  // and the default masks keep their fixed text.
  sinGrupos.setNumberOptions(QLocale::OmitGroupSeparator);
  RegionalVelmora::establecer(sinGrupos);
  clsZelVuzazir z;
  EXPECT_EQ(z.sSepDecimal, QStringLiteral("."));
  EXPECT_TRUE(z.sSepMillar.isEmpty());
  EXPECT_EQ(z.sDefaultMascaraMoneda, QStringLiteral("#,##0.00"));
  EXPECT_EQ(z.sDefaultMascaraNumero, QStringLiteral("000000"));
  EXPECT_EQ(z.sDefaultMascaraFecha, QStringLiteral("dd-mmm-yy Hh:Nn"));
  EXPECT_EQ(z.sDefaultMascaraFechaCorta.toString(), QStringLiteral("dd-mmm-yy"));
  EXPECT_EQ(z.MainItem(), QStringLiteral("DEF"));
  EXPECT_FALSE(z.VB_EstaEnIDE().toBool());
}

TEST_F(ZelVuzazir, TranslucencyIsReadAtCreationAndWrittenAtTheEnd) {
  {
    clsZelVuzazir z;
    // With nothing stored, translucency starts at level 0 and switched off.
    EXPECT_EQ(z.Ventanas_Alpha_Nivel(), 0);
    EXPECT_FALSE(z.Ventanas_Alpha_Habilitado());
  }
  guardarVentanas(QStringLiteral("NivelAlpha"), 200);
  guardarVentanas(QStringLiteral("Habilitar Alpha"), 1);
  {
    clsZelVuzazir z;
    EXPECT_EQ(z.Ventanas_Alpha_Nivel(), 200);
    EXPECT_TRUE(z.Ventanas_Alpha_Habilitado());
    // The setters change the values held by the process; the registry is checked only after the
    // block has ended the object. The switch is stored as text, false becoming "0".
    z.setVentanas_Alpha_Nivel(180);
    z.setVentanas_Alpha_Habilitado(false);
  }
  EXPECT_EQ(leerVentanas(QStringLiteral("NivelAlpha")).toString(), QStringLiteral("180"));
  EXPECT_EQ(leerVentanas(QStringLiteral("Habilitar Alpha")).toString(), QStringLiteral("0"));

  // A stored level that does not fit a byte must not stop the object.
  guardarVentanas(QStringLiteral("NivelAlpha"), 9999);
  clsZelVuzazir z;
  EXPECT_GE(z.Ventanas_Alpha_Nivel(), 0);
  EXPECT_LE(z.Ventanas_Alpha_Nivel(), 255);
}

// Objects are made and dropped all over the program (an updater's, a
// window's title): an end that has nothing new to store leaves the registry
// file as it was, and one with something new writes it as before.
TEST_F(ZelVuzazir, TheEndRewritesTheRegistryOnlyForValuesItDoesNotHold) {
  const QString archivo = AlmacenRegistro::archivo(HKEY_LOCAL_MACHINE);
  // Inode and modification time in nanoseconds together reveal a rewrite, whether the file is
  // replaced by a new one or changed in place. A missing file gives {-1, -1}, so creating it
  // counts as a change too.
  const auto identidad = [&archivo]() -> std::pair<qint64, qint64> {
    struct stat st {};
    if (::stat(QFile::encodeName(archivo).constData(), &st) != 0) return {-1, -1};
    return {static_cast<qint64>(st.st_ino), static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  };
  const struct {
    const char* caso;
    const char* nivel;  // as stored before; nullptr for none
    const char* habilitar;
    const char* nivelFinal;
    const char* habilitarFinal;
    bool reescrito;
  } casos[] = {
      {"both as the process holds them", "200", "1", "200", "1", false},
      {"a level brought into range", "9999", "1", "255", "1", true},
      {"a level written another way", "0200", "1", "200", "1", true},
      {"the switch written another way", "200", "01", "200", "1", true},
      {"nothing stored yet", nullptr, nullptr, "0", "0", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Removing the file gives each case an empty registry, which the last row relies on.
    QFile::remove(archivo);
    if (c.nivel) {
      guardarVentanas(QStringLiteral("NivelAlpha"), QString::fromLatin1(c.nivel));
      guardarVentanas(QStringLiteral("Habilitar Alpha"), QString::fromLatin1(c.habilitar));
    }
    // Taken after the values are prepared, so that only the life of the object lies between the
    // two identities.
    const auto antes = identidad();
    { clsZelVuzazir z; }
    EXPECT_EQ(leerVentanas(QStringLiteral("NivelAlpha")).toString(), QString::fromLatin1(c.nivelFinal));
    EXPECT_EQ(leerVentanas(QStringLiteral("Habilitar Alpha")).toString(), QString::fromLatin1(c.habilitarFinal));
    EXPECT_EQ(identidad() != antes, c.reescrito);
  }
  // What another program stored meanwhile still gives way to this process's
  // values, as when every end wrote them.
  guardarVentanas(QStringLiteral("NivelAlpha"), QStringLiteral("120"));
  {
    clsZelVuzazir z;
    // The object already holds 120 when 90 is stored behind its back. Its end has to compare with
    // what the registry holds at that moment: a comparison with the value read at creation would
    // see no difference and leave 90 in place.
    guardarVentanas(QStringLiteral("NivelAlpha"), QStringLiteral("90"));
  }
  EXPECT_EQ(leerVentanas(QStringLiteral("NivelAlpha")).toString(), QStringLiteral("120"));
}

TEST_F(ZelVuzazir, TranslucencyValuesIgnoreTheNamesACallerSets) {
  guardarVentanas(QStringLiteral("NivelAlpha"), 77);
  clsZelVuzazir z;
  // The level was stored under the fixed Velmora names. Setting another company and product must
  // not replace it with a value from SOFTWARE\Otra\Producto.
  z.EstablecerDatosCompania(QStringLiteral("Otra"), QStringLiteral("Producto"));
  EXPECT_EQ(z.Ventanas_Alpha_Nivel(), 77);
}

TEST_F(ZelVuzazir, RegistrySettingsLieUnderTheCompanyAndProductSet) {
  clsZelVuzazir z;
  z.EstablecerDatosCompania(QStringLiteral("Acme"), QStringLiteral("Caja"));
  // The section is added below SOFTWARE, the company and the product, giving
  // SOFTWARE\Acme\Caja\POS. The number 4 reads back as the text "4".
  ASSERT_TRUE(z.Registro_SetValor(QStringLiteral("POS"), QStringLiteral("Slots"), 4, eNumerico));
  QVariant v;
  EXPECT_TRUE(z.RegTool5_GetKeyValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Acme\\Caja\\POS"),
                                     QStringLiteral("Slots"), v));
  EXPECT_EQ(v.toString(), QStringLiteral("4"));
  // A leading backslash in the section must not produce an empty path element. With the last
  // argument true, the product part gives way to Base, so the value lies in SOFTWARE\Acme\Base\POS
  // and not under Caja.
  ASSERT_TRUE(z.Registro_SetValor(QStringLiteral("\\POS"), QStringLiteral("Base"), QStringLiteral("x"), eCadena,
                                  HKEY_LOCAL_MACHINE, true));
  EXPECT_TRUE(z.RegTool5_GetKeyValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Acme\\Base\\POS"),
                                     QStringLiteral("Base"), v));
  EXPECT_EQ(v.toString(), QStringLiteral("x"));
}

TEST_F(ZelVuzazir, DataFolderStringTableAndDatePrefix) {
  clsZelVuzazir z;
  // cleanPath removes a closing slash, so the comparison holds with or without one.
  EXPECT_EQ(QDir::cleanPath(z.RutaArchivoDatos(true)), EntornoVelmora::carpetaDatosComun());
  EXPECT_EQ(QDir::cleanPath(z.RutaArchivoDatos(false)), EntornoVelmora::carpetaDatosUsuario());
  EXPECT_EQ(z.LRS(102), QStringLiteral("&Cancelar"));
  // A number that the table does not hold gives an empty text, not an error.
  EXPECT_TRUE(z.LRS(4242).isEmpty());
  // "dd-mmm-yy Hh:Nn" then " > ", with the Spanish month abbreviation.
  const QRegularExpression forma(QStringLiteral("^\\d\\d-[a-zñ]{3}-\\d\\d \\d\\d:\\d\\d > $"));
  EXPECT_TRUE(forma.match(z.TextoFecha()).hasMatch()) << z.TextoFecha().toStdString();
}
