// Settings under the program key and the RegTool5 helpers.
#include <gtest/gtest.h>

#include <QLocale>

#include "EntornoTemporal.h"
#include "entorno/RegionalVelmora.h"
#include "registro/ValorAusente.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "registro/cRegistry.h"

namespace {
const QString kCia = QStringLiteral("Velmora Systems");
const QString kProd = QStringLiteral("Velmora");

using F = ZelC_FuncionesRegistro;

class FuncionesRegistro : public PruebaConEntorno {
 protected:
  ~FuncionesRegistro() override { RegionalVelmora::restablecer(); }

  // Plants a text value straight under the program key.
  static void guardarTexto(const QString& seccion, const QString& nombre, const QString& texto) {
    ASSERT_TRUE(F::Registro_SetValor(kCia, kProd, seccion, nombre, texto, eCadena));
  }
  static cRegistry leerDirecto(const QString& ruta, const QString& nombre, qint32 raiz = HKEY_LOCAL_MACHINE) {
    cRegistry r;
    r.setClassKey(raiz);
    r.setSectionKey(ruta);
    r.setValueKey(nombre);
    return r;
  }
};
}  // namespace

TEST_F(FuncionesRegistro, ProgramKeyPaths) {
  struct Caso {
    QString seccion;
    bool enBase;
    QString ruta;
  };
  const Caso casos[] = {
      {QStringLiteral("Ventanas"), false, QStringLiteral("SOFTWARE\\Velmora Systems\\Velmora\\Ventanas")},
      {QStringLiteral("\\Ventanas"), false, QStringLiteral("SOFTWARE\\Velmora Systems\\Velmora\\Ventanas")},
      {QStringLiteral("Opciones\\POS"), false, QStringLiteral("SOFTWARE\\Velmora Systems\\Velmora\\Opciones\\POS")},
      {QString(), false, QStringLiteral("SOFTWARE\\Velmora Systems\\Velmora\\")},
      {QStringLiteral("Cred"), true, QStringLiteral("SOFTWARE\\Velmora Systems\\Base\\Cred")},
      {QString(), true, QStringLiteral("SOFTWARE\\Velmora Systems\\Base\\")},
  };
  for (const auto& c : casos) EXPECT_EQ(F::RutaClave(kCia, kProd, c.seccion, c.enBase), c.ruta);
}

TEST_F(FuncionesRegistro, ASectionWithAndWithoutLeadingBackslashIsOneKey) {
  ASSERT_TRUE(F::Registro_SetValor(kCia, kProd, QStringLiteral("Ventanas"), QStringLiteral("NivelAlpha"), 120, eNumerico));
  QVariant v;
  EXPECT_TRUE(F::Registro_GetValor(kCia, kProd, QStringLiteral("\\Ventanas"), QStringLiteral("NivelAlpha"), v, eNumerico, 0));
  EXPECT_EQ(v, QVariant(120));
  ASSERT_TRUE(F::Registro_SetValor(kCia, kProd, QStringLiteral("\\Ventanas"), QStringLiteral("NivelAlpha"), 7, eNumerico));
  EXPECT_TRUE(F::Registro_GetValor(kCia, kProd, QStringLiteral("Ventanas"), QStringLiteral("NivelAlpha"), v, eNumerico, 0));
  EXPECT_EQ(v, QVariant(7));
}

TEST_F(FuncionesRegistro, NumbersAreReadFromTextRoundingHalfToEven) {
  RegionalVelmora::establecer(QLocale(QStringLiteral("en_US")));
  const QVariant defecto = -99;
  struct Caso {
    const char* texto;
    QVariant esperado;
  };
  const Caso casos[] = {{"12", 12},
                        {"abc", defecto},
                        {"2.5", 2},
                        {"3.5", 4},
                        {"-2.5", -2},
                        {"0.5", 0},
                        {"1.5", 2},
                        {"2.51", 3},
                        {" 7 ", 7},
                        {"1,234", 1234},
                        {"1e3", 1000},
                        {"&H10", 16},
                        {"", defecto},
                        {"2147483647", 2147483647},
                        {"-2147483648", -2147483647 - 1},
                        {"2147483648", defecto},
                        {"2147483647.5", defecto},
                        {"-2147483649", defecto},
                        {"99999999999999999999", defecto},
                        {"inf", defecto},
                        {"12abc", defecto}};
  for (const auto& c : casos) {
    guardarTexto(QStringLiteral("Numeros"), QStringLiteral("N"), QString::fromLatin1(c.texto));
    QVariant v = QStringLiteral("sin tocar");
    EXPECT_TRUE(F::Registro_GetValor(kCia, kProd, QStringLiteral("Numeros"), QStringLiteral("N"), v, eNumerico, defecto))
        << c.texto;
    EXPECT_EQ(v, c.esperado) << c.texto;
    EXPECT_EQ(v.metaType(), QMetaType::fromType<int>()) << c.texto;
  }
}

TEST_F(FuncionesRegistro, NumbersFollowTheRegionalDecimalSeparator) {
  RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela));
  ASSERT_TRUE(F::Registro_SetValor(kCia, kProd, QStringLiteral("Numeros"), QStringLiteral("D"), 2.5, eNumerico));
  QVariant v;
  EXPECT_TRUE(F::Registro_GetValor(kCia, kProd, QStringLiteral("Numeros"), QStringLiteral("D"), v, eCadena));
  EXPECT_EQ(v, QVariant(QStringLiteral("2,5")));
  EXPECT_TRUE(F::Registro_GetValor(kCia, kProd, QStringLiteral("Numeros"), QStringLiteral("D"), v, eNumerico, 0));
  EXPECT_EQ(v, QVariant(2));
  guardarTexto(QStringLiteral("Numeros"), QStringLiteral("D"), QStringLiteral("3,5"));
  EXPECT_TRUE(F::Registro_GetValor(kCia, kProd, QStringLiteral("Numeros"), QStringLiteral("D"), v, eNumerico, 0));
  EXPECT_EQ(v, QVariant(4));
}

TEST_F(FuncionesRegistro, MissingKeyAndMissingValue) {
  guardarTexto(QStringLiteral("Existe"), QStringLiteral("Otro"), QStringLiteral("x"));
  struct Caso {
    const char* nombre;
    QString seccion;
    enumTipoDatos tipo;
    QVariant defecto;
    bool resultado;
    QVariant valor;
  };
  const Caso casos[] = {
      {"missing key, text", QStringLiteral("NoExiste"), eCadena, QStringLiteral("d"), false, QStringLiteral("d")},
      {"missing key, number", QStringLiteral("NoExiste"), eNumerico, 5, false, 5},
      {"missing value, text", QStringLiteral("Existe"), eCadena, QStringLiteral("d"), true, QStringLiteral("d")},
      {"missing value, number", QStringLiteral("Existe"), eNumerico, 5, true, 5},
      {"missing value, empty default", QStringLiteral("Existe"), eCadena, QVariant(), true, QVariant()},
  };
  for (const auto& c : casos) {
    QVariant v = QStringLiteral("antes");
    EXPECT_EQ(F::Registro_GetValor(kCia, kProd, c.seccion, QStringLiteral("V"), v, c.tipo, c.defecto), c.resultado)
        << c.nombre;
    EXPECT_EQ(v, c.valor) << c.nombre;
  }
  // No default given: the caller's variable says so.
  QVariant v = QStringLiteral("antes");
  EXPECT_FALSE(F::Registro_GetValor(kCia, kProd, QStringLiteral("NoExiste"), QStringLiteral("V"), v, eCadena));
  EXPECT_TRUE(ValorAusente::es(v));
}

TEST_F(FuncionesRegistro, ValuesAreWrittenAsTextValues) {
  RegionalVelmora::establecer(QLocale(QStringLiteral("en_US")));
  struct Caso {
    QVariant valor;
    enumTipoDatos tipo;
    QString texto;
  };
  const Caso casos[] = {{15, eNumerico, QStringLiteral("15")},
                        {-3, eCadena, QStringLiteral("-3")},
                        {2.25, eNumerico, QStringLiteral("2.25")},
                        {true, eCadena, QStringLiteral("True")},
                        {QStringLiteral("texto"), eCadena, QStringLiteral("texto")},
                        {QVariant(), eCadena, QString()},
                        {QStringLiteral("ignorado"), static_cast<enumTipoDatos>(7), QString()}};
  for (const auto& c : casos) {
    ASSERT_TRUE(F::Registro_SetValor(kCia, kProd, QString(), QStringLiteral("SoportaTouch"), c.valor, c.tipo));
    cRegistry r = leerDirecto(QStringLiteral("SOFTWARE\\Velmora Systems\\Velmora"), QStringLiteral("SoportaTouch"));
    EXPECT_EQ(r.Value(), QVariant(c.texto)) << c.texto.toStdString();
    EXPECT_EQ(r.ValueType(), REG_SZ);
  }
}

TEST_F(FuncionesRegistro, WritesThatFailReturnFalse) {
  EXPECT_FALSE(F::Registro_SetValor(kCia, kProd, QStringLiteral("S"), QStringLiteral("V"), 1, eNumerico, 0));
  EXPECT_FALSE(F::Registro_SetValor(kCia, kProd, QStringLiteral("S"), QStringLiteral("V"), QVariant::fromValue(nullptr),
                                    eCadena));
  QVariant v;
  EXPECT_FALSE(F::Registro_GetValor(kCia, kProd, QStringLiteral("S"), QStringLiteral("V"), v, eCadena, QString()));
}

TEST_F(FuncionesRegistro, RootsAndTheBaseKeyAreKeptApart) {
  ASSERT_TRUE(F::Registro_SetValor(kCia, kProd, QStringLiteral("S"), QStringLiteral("V"), QStringLiteral("usuario"),
                                   eCadena, HKEY_CURRENT_USER));
  ASSERT_TRUE(F::Registro_SetValor(kCia, kProd, QStringLiteral("S"), QStringLiteral("V"), QStringLiteral("base"),
                                   eCadena, HKEY_LOCAL_MACHINE, true));
  QVariant v;
  EXPECT_FALSE(F::Registro_GetValor(kCia, kProd, QStringLiteral("S"), QStringLiteral("V"), v, eCadena,
                                    QStringLiteral("def")))
      << "no fall-back to the user's root or to Base";
  EXPECT_EQ(v, QVariant(QStringLiteral("def")));
  EXPECT_TRUE(F::Registro_GetValor(kCia, kProd, QStringLiteral("S"), QStringLiteral("V"), v, eCadena, QString(),
                                   HKEY_CURRENT_USER));
  EXPECT_EQ(v, QVariant(QStringLiteral("usuario")));
  EXPECT_TRUE(F::Registro_GetValor(QStringLiteral("Velmora Systems"), QStringLiteral("OtroProducto"), QStringLiteral("S"),
                                   QStringLiteral("V"), v, eCadena, QString(), HKEY_LOCAL_MACHINE, true));
  EXPECT_EQ(v, QVariant(QStringLiteral("base")));
  EXPECT_EQ(leerDirecto(QStringLiteral("SOFTWARE\\Velmora Systems\\Base\\S"), QStringLiteral("V")).Value(),
            QVariant(QStringLiteral("base")));
}

TEST_F(FuncionesRegistro, GetKeyValueTouchesTheVariableOnlyWhenThereIsSomethingToGive) {
  const QString clave = QStringLiteral("SOFTWARE\\Otra\\Clave");
  ASSERT_TRUE(F::RegTool5_UpdateKey(HKEY_LOCAL_MACHINE, clave, QStringLiteral("Hay"), QStringLiteral("valor")));
  const QVariant ausente = ValorAusente::marcador();
  struct Caso {
    const char* nombre;
    QString clave;
    QString valor;
    QVariant defecto;
    QVariant resultado;
  };
  const Caso casos[] = {
      {"value there", clave, QStringLiteral("Hay"), ausente, QStringLiteral("valor")},
      {"value there, default", clave, QStringLiteral("hay"), QStringLiteral("d"), QStringLiteral("valor")},
      {"missing value, no default", clave, QStringLiteral("NoHay"), ausente, QStringLiteral("previo")},
      {"missing value, default", clave, QStringLiteral("NoHay"), QStringLiteral("d"), QStringLiteral("d")},
      {"missing key, no default", clave + QStringLiteral("\\X"), QStringLiteral("Hay"), ausente, QStringLiteral("previo")},
      {"missing key, default", clave + QStringLiteral("\\X"), QStringLiteral("Hay"), 3, 3},
      {"missing key, empty default", clave + QStringLiteral("\\X"), QStringLiteral("Hay"), QVariant(), QVariant()},
  };
  for (const auto& c : casos) {
    QVariant v = QStringLiteral("previo");
    EXPECT_TRUE(F::RegTool5_GetKeyValue(HKEY_LOCAL_MACHINE, c.clave, c.valor, v, c.defecto, true)) << c.nombre;
    EXPECT_EQ(v, c.resultado) << c.nombre;
  }
  QVariant v = QStringLiteral("previo");
  EXPECT_TRUE(F::RegTool5_GetKeyValue(HKEY_LOCAL_MACHINE, clave, QStringLiteral("NoHay"), v));
  EXPECT_EQ(v, QVariant(QStringLiteral("previo")));
}

TEST_F(FuncionesRegistro, UpdateKeyWritesWithTheTypeAskedAndReportsFailures) {
  const QString clave = QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon");
  EXPECT_TRUE(F::RegTool5_UpdateKey(HKEY_LOCAL_MACHINE, clave, QStringLiteral("Shell"), QStringLiteral("velmora")));
  EXPECT_TRUE(F::RegTool5_UpdateKey(HKEY_CURRENT_USER, clave, QStringLiteral("DisableTaskMgr"), 1, true, REG_DWORD));
  cRegistry r = leerDirecto(clave, QStringLiteral("Shell"));
  EXPECT_EQ(r.Value(), QVariant(QStringLiteral("velmora")));
  EXPECT_EQ(r.ValueType(), REG_SZ);
  cRegistry d = leerDirecto(clave, QStringLiteral("DisableTaskMgr"), HKEY_CURRENT_USER);
  EXPECT_EQ(d.Value(), QVariant(1));
  EXPECT_EQ(d.ValueType(), REG_DWORD);

  EXPECT_FALSE(F::RegTool5_UpdateKey(0, clave, QStringLiteral("Shell"), QStringLiteral("x")));
  EXPECT_FALSE(F::RegTool5_UpdateKey(HKEY_LOCAL_MACHINE, clave, QStringLiteral("Shell"), QStringLiteral("x"), false,
                                     REG_NONE));
  EXPECT_FALSE(F::RegTool5_UpdateKey(HKEY_LOCAL_MACHINE, clave, QStringLiteral("Shell"), QStringLiteral("x"), false,
                                     REG_BINARY));
  EXPECT_EQ(r.Value(), QVariant(QStringLiteral("velmora"))) << "a failed update leaves the old value";
}

TEST_F(FuncionesRegistro, DeleteKeyIsTrueWhenTheKeyIsGone) {
  const QString padre = QStringLiteral("SOFTWARE\\Velmora Systems\\Temporal");
  ASSERT_TRUE(F::RegTool5_UpdateKey(HKEY_LOCAL_MACHINE, padre + QStringLiteral("\\Hija"), QStringLiteral("V"), 1));
  EXPECT_TRUE(F::RegTool5_DeleteKey(HKEY_LOCAL_MACHINE, padre + QStringLiteral("\\NoExiste")));
  EXPECT_TRUE(F::RegTool5_DeleteKey(0, padre));
  EXPECT_FALSE(F::RegTool5_DeleteKey(HKEY_LOCAL_MACHINE, padre)) << "sub-keys are not removed for the caller";
  EXPECT_TRUE(leerDirecto(padre + QStringLiteral("\\Hija"), QString()).KeyExists());
  EXPECT_TRUE(F::RegTool5_DeleteKey(HKEY_LOCAL_MACHINE, padre + QStringLiteral("/hija"), true));
  EXPECT_FALSE(leerDirecto(padre + QStringLiteral("\\Hija"), QString()).KeyExists());
  EXPECT_TRUE(F::RegTool5_DeleteKey(HKEY_LOCAL_MACHINE, padre));
  EXPECT_FALSE(leerDirecto(padre, QString()).KeyExists());
}
