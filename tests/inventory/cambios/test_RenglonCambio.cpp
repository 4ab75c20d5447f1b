// The lines of a warranty exchange in memory: numbering, removal (never
// the last line for a number past the count), the duplicate check and the
// list rows.
#include <gtest/gtest.h>

#include "MensajesGuionados.h"
#include "cambios/clsRenglonCambio.h"

namespace {

// Lines "I<n>" with the serials "E<n>" coming in and "S<n>" going out.
qint32 agregar(clsRenglonCambio& c, int n) {
  const QString k = QString::number(n);
  return c.Agregar(QStringLiteral("I") + k, QStringLiteral("ITEM ") + k, QStringLiteral("E") + k,
                   QStringLiteral("DE") + k, QStringLiteral("S") + k, QStringLiteral("DS") + k);
}

QString series(const clsRenglonCambio& c) {
  QStringList s;
  for (qint32 n = 1; n <= c.Renglones(); ++n) s << c.Linea(n).SerialSalida;
  return s.join(QLatin1Char(','));
}

TEST(RenglonCambio, NumeraQuitaYVuelveAEmpezar) {
  clsRenglonCambio c;
  c.Limpiar();
  EXPECT_EQ(agregar(c, 1), 1);
  EXPECT_EQ(agregar(c, 2), 2);
  EXPECT_EQ(agregar(c, 3), 3);
  EXPECT_TRUE(c.EliminarItem(2));
  EXPECT_EQ(series(c), "S1,S3");
  EXPECT_EQ(c.Renglones(), 2);
  EXPECT_EQ(c.TotalPiezas(), 2);
  EXPECT_EQ(agregar(c, 4), 3);
  EXPECT_TRUE(c.EliminarItem(1));
  EXPECT_TRUE(c.EliminarItem(1));
  EXPECT_TRUE(c.EliminarItem(1));
  EXPECT_EQ(c.Renglones(), 0);
  EXPECT_EQ(agregar(c, 5), 1);
}

TEST(RenglonCambio, UnNumeroFueraDeLosRenglonesNoQuitaNada) {
  const struct {
    qint32 numero;
    bool resultado;
    const char* quedan;
  } casos[] = {{0, false, "S1,S2,S3"},  {-1, false, "S1,S2,S3"}, {4, false, "S1,S2,S3"},
               {40, false, "S1,S2,S3"}, {3, true, "S1,S2"},      {1, true, "S2,S3"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.numero);
    clsRenglonCambio c;
    for (int n = 1; n <= 3; ++n) agregar(c, n);
    EXPECT_EQ(c.EliminarItem(caso.numero, true), caso.resultado);
    EXPECT_EQ(series(c), caso.quedan);
  }
  clsRenglonCambio vacia;
  EXPECT_TRUE(vacia.EliminarItem(5));
  EXPECT_EQ(vacia.Renglones(), 0);
}

TEST(RenglonCambio, DevuelveSoloLineasQueExisten) {
  clsRenglonCambio c;
  agregar(c, 1);
  LineaCambio l;
  l.idItem = QStringLiteral("SIN TOCAR");
  EXPECT_FALSE(c.DevolverLineaCambio(0, l));
  EXPECT_FALSE(c.DevolverLineaCambio(2, l));
  EXPECT_EQ(l.idItem, "SIN TOCAR");
  ASSERT_TRUE(c.DevolverLineaCambio(1, l));
  EXPECT_EQ(l, (LineaCambio{"I1", "ITEM 1", "DE1", "E1", "DS1", "S1"}));
}

TEST(RenglonCambio, LaFilaDeLaListaMuestraDepositoYSerial) {
  clsRenglonCambio c;
  agregar(c, 1);
  agregar(c, 2);
  const clsRenglonCambio::FilaLista f = c.Fila(2);
  EXPECT_EQ(f.Clave, "_2");
  EXPECT_EQ(f.Texto, "I2");
  EXPECT_EQ(f.Descripcion, "ITEM 2");
  EXPECT_EQ(f.Saliente, "DS2: S2");
  EXPECT_EQ(f.Entrante, "DE2: E2");
}

TEST(RenglonCambio, ElDuplicadoNombraLaPrimeraLineaQueRepite) {
  const struct {
    const char* caso;
    const char* entrada;
    const char* salida;
    const char* aviso;  // empty: accepted
  } casos[] = {
      {"new pair", "E9", "S9", ""},
      {"incoming repeated", "E2", "S9", "El serial de entrada está duplicado respecto al renglón 2"},
      {"outgoing repeated", "E9", "S3", "El serial de salida está duplicado respecto al renglón 3"},
      // The walk stops at the lowest line that repeats either serial.
      {"both, outgoing first", "E3", "S1", "El serial de salida está duplicado respecto al renglón 1"},
      {"both on one line, incoming named", "E2", "S2", "El serial de entrada está duplicado respecto al renglón 2"},
      // An incoming serial is never compared with the outgoing ones.
      {"incoming equal to an outgoing", "S1", "S9", ""},
      {"outgoing equal to an incoming", "E9", "E1", ""},
      // Exact: the window upper-cases before it asks.
      {"other case", "e2", "s3", ""},
  };
  clsRenglonCambio c;
  for (int n = 1; n <= 3; ++n) agregar(c, n);
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    MensajesGuionados m;
    const bool ok = c.DuplicadoOK(QString::fromUtf8(caso.entrada), QString::fromUtf8(caso.salida));
    EXPECT_EQ(ok, QString::fromUtf8(caso.aviso).isEmpty());
    if (ok) {
      EXPECT_TRUE(m.preguntas().empty());
    } else {
      ASSERT_EQ(m.preguntas().size(), 1u);
      EXPECT_EQ(m.ultima().texto, QString::fromUtf8(caso.aviso));
    }
  }
  MensajesGuionados m;
  EXPECT_TRUE(clsRenglonCambio().DuplicadoOK(QStringLiteral("E1"), QStringLiteral("S1")));
  EXPECT_TRUE(m.preguntas().empty());
}

// The document counts its lines in 16 bits: the line after the last one
// it can hold is refused, never wrapped.
TEST(RenglonCambio, NoPasaDeLosRenglonesQueElDocumentoCuenta) {
  clsRenglonCambio c;
  for (qint32 n = 1; n <= clsRenglonCambio::kMaximoRenglones; ++n) ASSERT_EQ(agregar(c, n), n);
  EXPECT_EQ(agregar(c, 0), 0);
  EXPECT_EQ(c.Renglones(), 32767);
}

TEST(RenglonCambio, ElEstadoNoCambiaNada) {
  clsRenglonCambio c;
  EXPECT_FALSE(c.EstablecerEstado(1, true, true, false, false));
}

}  // namespace
