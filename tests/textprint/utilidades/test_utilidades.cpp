// The hexadecimal text of byte strings and the library's settings in the
// user's registry.
#include <gtest/gtest.h>

#include <QFile>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "errores/ErrorVB.h"
#include "registro/cRegistry.h"
#include "utilidades/FuncionesVuzazir.h"
#include "utilidades/Registry.h"

namespace {

// The result has upper-case digits, two per byte, with the separator standing between bytes and
// not after the last one: three bytes give 1B 40 0A with two spaces, one byte gives 0F with none,
// and no bytes give an empty text.
TEST(TextoHexadecimal, CadaByteEnDosDigitosConElSeparador) {
  struct Caso {
    QByteArray bytes;
    QString separador;
    QString texto;
  };
  // The row with a zero byte passes its length of 2 by hand, because QByteArray built from a plain
  // literal stops at the first NUL and would be empty.
  const Caso casos[] = {
      {QByteArray(), QStringLiteral(" "), QString()},
      {QByteArray("\x00\xff", 2), QStringLiteral(" "), QStringLiteral("00 FF")},
      {QByteArray("\x1b\x40\x0a"), QStringLiteral(" "), QStringLiteral("1B 40 0A")},
      {QByteArray("\x0f"), QStringLiteral(" "), QStringLiteral("0F")},
      {QByteArray("\x01\x02"), QString(), QStringLiteral("0102")},
      {QByteArray("\x01\xa2"), QStringLiteral(", "), QStringLiteral("01, A2")},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FuncionesVuzazir::TextoAHexadecimal(c.bytes, c.separador), c.texto) << c.texto.toStdString();
}

TEST(TextoHexadecimal, ElErrorSeMuestraConSuDescripcionYTitulo) {
  MensajesGuionados mensajes;
  FuncionesVuzazir::MostrarError(9, QStringLiteral("Zel_ImpTexto"));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_FALSE(mensajes.ultima().texto.isEmpty());
  // The mask 0x70 keeps the icon bits of a message box style. 48 is the exclamation icon, so the
  // check does not depend on which buttons the box has.
  EXPECT_EQ(mensajes.ultima().estilo & 0x70, 48);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Zel_ImpTexto"));
}

// The message recorder lives as long as the test, so a test can prove both that a failure was told
// and that a normal read or write stayed silent.
class RegistroImpTexto : public PruebaConEntorno {
 protected:
  MensajesGuionados mensajes;
};

// Type 0 keeps a text and type 1 a whole number. Decimals go down to the next lower integer
// instead of losing their fraction: 7.9 is read as 7, but -7.5 as -8.
TEST_F(RegistroImpTexto, LosValoresVanYVuelvenConSuTipo) {
  struct Caso {
    const char* seccion;
    const char* nombre;
    QVariant valor;
    int tipo;
    QVariant leido;
  };
  // The numeric rows reach both ends of a signed 32-bit value. The lower end is written as
  // -2147483647 - 1 so that the expected value is still an int. A text is kept up to its first
  // NUL, so abc followed by one comes back as abc.
  const Caso casos[] = {
      {"Pruebas", "Texto", QStringLiteral("hola ñandú"), 0, QStringLiteral("hola ñandú")},
      {"Pruebas", "Numero", 1500, 1, 1500},
      {"\\Pruebas", "ConBarra", 7, 1, 7},
      {"Pruebas\\Sub", "Negativo", -40, 1, -40},
      {"Pruebas", "Decimal", 7.9, 1, 7},
      {"Pruebas", "DecimalNegativo", -7.5, 1, -8},
      {"Pruebas", "Maximo", 2147483647LL, 1, 2147483647},
      {"Pruebas", "Minimo", -2147483648LL, 1, -2147483647 - 1},
      {"Pruebas", "NumeroComoTexto", 12, 0, QStringLiteral("12")},
      {"Pruebas", "ConCero", QString(QStringLiteral("abc") + QChar(0)), 0, QStringLiteral("abc")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_TRUE(Registry::GuardarValorRegistro(QString::fromUtf8(c.seccion), QString::fromUtf8(c.nombre), c.valor,
                                               c.tipo));
    QVariant v;
    // Starts as the opposite type, so the later check passes only if the read itself fills it in:
    // a number, type 1, begins here as 0.
    int tipo = 1 - c.tipo;
    // The leading backslash names the same section.
    QString otra = QString::fromUtf8(c.seccion);
    // Toggles the backslash, so each value is read under both spellings whichever one it was
    // written with.
    otra = otra.startsWith(QLatin1Char('\\')) ? otra.mid(1) : QLatin1Char('\\') + otra;
    for (const QString& s : {QString::fromUtf8(c.seccion), otra}) {
      ASSERT_TRUE(Registry::LeerValorRegistro(s, QString::fromUtf8(c.nombre), v, tipo));
      EXPECT_EQ(tipo, c.tipo);
      // Compared as text, so the number 1500 matches whatever integer type the variant holds.
      EXPECT_EQ(v.toString(), c.leido.toString());
    }
  }
  EXPECT_TRUE(mensajes.preguntas().empty());

  // Kept in the program's key of the user, numbers as registry numbers.
  cRegistry reg;
  // Reads the key directly, without going through Registry, to pin down where the values land and
  // which registry type they get. The names in the table are all different, so no later row has
  // replaced Numero or Texto.
  reg.setClassKey(HKEY_CURRENT_USER);
  reg.setSectionKey(QStringLiteral("SOFTWARE\\Velmora Systems\\Velmora\\Pruebas"));
  reg.setValueKey(QStringLiteral("Numero"));
  EXPECT_EQ(reg.Value().toInt(), 1500);
  EXPECT_EQ(reg.ValueType(), REG_DWORD);
  reg.setValueKey(QStringLiteral("Texto"));
  EXPECT_EQ(reg.Value().toString(), QStringLiteral("hola ñandú"));
  EXPECT_EQ(reg.ValueType(), REG_SZ);
}

// A failed read still fills the variable: with the given default, or without one with an empty
// text for type 0 and a zero for type 1.
TEST_F(RegistroImpTexto, LoQueFaltaDaElValorPorDefecto) {
  struct Caso {
    const char* seccion;
    const char* nombre;
    int tipo;
    QVariant porDefecto;
    QVariant esperado;
  };
  // Makes the section exist with another value in it, so the Existe rows miss just the value while
  // the NoExiste rows miss the whole section.
  ASSERT_TRUE(Registry::GuardarValorRegistro(QStringLiteral("Existe"), QStringLiteral("Otro"), 1, 1));
  const Caso casos[] = {
      {"NoExiste", "Valor", 0, QVariant(), QString()},
      {"NoExiste", "Valor", 1, QVariant(), 0},
      {"NoExiste", "Valor", 1, 33, 33},
      {"Existe", "Valor", 0, QStringLiteral("x"), QStringLiteral("x")},
      {"Existe", "Valor", 1, QVariant(), 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.seccion) + "/" + c.nombre);
    // A leftover from an earlier use, which the read has to replace even though it returns false.
    QVariant v = QStringLiteral("antes");
    int tipo = c.tipo;
    EXPECT_FALSE(Registry::LeerValorRegistro(QString::fromUtf8(c.seccion), QString::fromUtf8(c.nombre), v, tipo,
                                             c.porDefecto));
    EXPECT_EQ(v, c.esperado);
  }
  // An empty text is found and reads as the default.
  ASSERT_TRUE(Registry::GuardarValorRegistro(QStringLiteral("Existe"), QStringLiteral("Vacio"), QString(), 0));
  QVariant v;
  int tipo = 0;
  // The result tells whether the value exists, not whether it has content, so here it is true
  // although the text comes from the default.
  EXPECT_TRUE(Registry::LeerValorRegistro(QStringLiteral("Existe"), QStringLiteral("Vacio"), v, tipo,
                                          QStringLiteral("pd")));
  EXPECT_EQ(v.toString(), QStringLiteral("pd"));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// 3000000000 is above the signed 32-bit maximum, -2147483649 is one below the minimum and doce is
// no number. Each gives one message, and the read that follows finds nothing stored.
TEST_F(RegistroImpTexto, UnNumeroQueNoCabeDaElAvisoYNoSeGuarda) {
  const QVariant valores[] = {3000000000.0, -2147483649.0, QStringLiteral("doce")};
  for (const auto& valor : valores) {
    // Without this the count below would include the message of the previous value.
    mensajes.limpiar();
    EXPECT_FALSE(Registry::GuardarValorRegistro(QStringLiteral("Pruebas"), QStringLiteral("Grande"), valor, 1));
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Zel_ImpTexto"));
    QVariant v;
    int tipo = 1;
    EXPECT_FALSE(Registry::LeerValorRegistro(QStringLiteral("Pruebas"), QStringLiteral("Grande"), v, tipo));
  }
}

TEST_F(RegistroImpTexto, UnAlmacenQueNoSePuedeEscribirDaElAvisoDeLasOpciones) {
  // The user's settings folder is a file: nothing can be stored there.
  QFile estorbo(entorno.ruta(QStringLiteral("user")));
  ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
  estorbo.close();
  const std::pair<QVariant, int> casos[] = {{QStringLiteral("texto"), 0}, {15, 1}};
  for (const auto& [valor, tipo] : casos) {
    mensajes.limpiar();
    EXPECT_FALSE(Registry::GuardarValorRegistro(QStringLiteral("Pruebas"), QStringLiteral("Valor"), valor, tipo));
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    // The title tells the two failures apart: a value that cannot be converted is announced under
    // Zel_ImpTexto, one that cannot be written under this one.
    EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Opciones de Velmora"));
    EXPECT_EQ(mensajes.ultima().estilo & 0x70, 48);
  }
  QVariant v;
  int tipo = 1;
  EXPECT_FALSE(Registry::LeerValorRegistro(QStringLiteral("Pruebas"), QStringLiteral("Valor"), v, tipo, 4));
  EXPECT_EQ(v.toInt(), 4);
}

// Every failing code raises the same error number and source, so only the description tells one
// from another. The 6 in the last row shows what a code without a text of its own gives.
TEST(CodigosRegistro, CadaCodigoDaSuDescripcion) {
  const std::pair<int, const char*> casos[] = {
      {2, "No existe Clave."},
      {5, "Acceso denegado al Registro del Sistema."},
      {14, "No hay memoria disponible."},
      {87, "Parámetro Inválido."},
      {1009, "La Base de Datos del Registro del sistema está dañada."},
      {1010, "Nombre de Clave erróneo."},
      {1011, "No se puede abrir Clave."},
      {1012, "No se puede leer Clave."},
      {1013, "No se puede escribir en Clave."},
      {6, "Error no definido."},
  };
  for (const auto& [codigo, descripcion] : casos) {
    EXPECT_FALSE(Registry::ExitoRegistro(codigo));
    try {
      Registry::VerificarErrorRegistro(codigo);
      // Reached only when nothing was thrown, which would otherwise pass unnoticed.
      ADD_FAILURE() << codigo;
    } catch (const ErrorVB& e) {
      EXPECT_EQ(e.numero(), -2147221248);
      EXPECT_EQ(e.descripcion(), QString::fromUtf8(descripcion));
      EXPECT_EQ(e.fuente(), QStringLiteral("Opciones de Velmora"));
    }
  }
  EXPECT_TRUE(Registry::ExitoRegistro(0));
  EXPECT_NO_THROW(Registry::VerificarErrorRegistro(0));
}

}  // namespace
