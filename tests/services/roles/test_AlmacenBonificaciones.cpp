// Staff bonuses: nothing written without a quantity, an amount, the person
// or the concept; details stored trimmed in capitals or NULL, the date
// without its time, the concept's proposed amount changed only when asked;
// a failing step leaves neither the bonus nor the new proposal.
#include <gtest/gtest.h>

#include "PruebaRoles.h"
#include "personal/AlmacenBonificaciones.h"

namespace {

using R = AlmacenBonificaciones::Resultado;

class Bonificaciones : public PruebaRoles {
 protected:
  static NuevaBonificacion bono() {
    NuevaBonificacion b;
    b.idCompania = QStringLiteral("DEF");
    b.idPersonal = QStringLiteral("P1");
    b.TipoBonificacion = QStringLiteral("META");
    b.Detalles = QStringLiteral("  por ventas de diciembre ");
    b.Fecha = QDate(2026, 12, 30);
    b.Cant = 2;
    b.MontoUnidad = m("25.5");
    return b;
  }
  QStringList guardadas() {
    return filas("SELECT idCompania, idPersonal, Detalles, TipoBonificacion, Cant, idPagoComision FROM "
                 "BonificacionesPersonal ORDER BY id");
  }
  QString predeterminado(const char* tipo) {
    return Monto::desdeVariant(
               valor(QStringLiteral("SELECT MontoPredeterminado FROM TipoBonificacionPersonal WHERE id = '%1'")
                         .arg(QString::fromLatin1(tipo).replace(u'\'', QStringLiteral("''")))))
        ->toStringFijo();
  }
};

TEST_P(Bonificaciones, LaCantidadTecleadaSoloDigitos) {
  const std::pair<const char*, std::optional<qint32>> casos[] = {
      {"", std::nullopt}, {"  ", std::nullopt}, {"12", 12}, {" 0 ", 0}, {"-1", std::nullopt},
      {"1.5", std::nullopt}, {"1e3", std::nullopt}, {"99999999999", std::nullopt}};
  for (const auto& [texto, esperada] : casos)
    EXPECT_EQ(AlmacenBonificaciones::LeerCantidad(QString::fromLatin1(texto)), esperada) << texto;
}

TEST_P(Bonificaciones, SinCantidadMontoPersonaOConceptoNadaSeGuarda) {
  struct Caso {
    const char* nombre;
    std::function<void(NuevaBonificacion&)> cambio;
    R esperado;
  };
  const Caso casos[] = {
      {"sin cantidad", [](NuevaBonificacion& b) { b.Cant.reset(); }, R::SinCantidad},
      {"sin monto", [](NuevaBonificacion& b) { b.MontoUnidad.reset(); }, R::SinMonto},
      {"sin persona", [](NuevaBonificacion& b) { b.idPersonal.clear(); }, R::SinPersonal},
      {"persona inexistente", [](NuevaBonificacion& b) { b.idPersonal = QStringLiteral("NADIE"); }, R::SinPersonal},
      {"concepto inexistente", [](NuevaBonificacion& b) { b.TipoBonificacion = QStringLiteral("OTRO"); },
       R::TipoInexistente},
  };
  AlmacenBonificaciones a(estacion_);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    NuevaBonificacion b = bono();
    b.GuardarMonto = true;
    c.cambio(b);
    qint32 id = -1;
    EXPECT_EQ(a.Registrar(b, &id), c.esperado);
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(guardadas().isEmpty());
    EXPECT_EQ(predeterminado("META"), "25.5000");
  }
}

TEST_P(Bonificaciones, SeGuardaSinPagarConDetallesNormalizadosYElMontoSoloSiSePide) {
  AlmacenBonificaciones a(estacion_);
  NuevaBonificacion b = bono();
  b.MontoUnidad = m("30");
  qint32 id = 0;
  ASSERT_EQ(a.Registrar(b, &id), R::Hecho);
  EXPECT_GT(id, 0);
  EXPECT_EQ(predeterminado("META"), "25.5000");
  // Quantity 0 is accepted, empty details are NULL; the concept's code
  // holds an apostrophe; its proposal becomes the amount per unit.
  b = bono();
  b.TipoBonificacion = QStringLiteral("O'NEIL");
  b.Detalles = QStringLiteral("   ");
  b.Cant = 0;
  b.MontoUnidad = m("12.75");
  b.GuardarMonto = true;
  ASSERT_EQ(a.Registrar(b), R::Hecho);
  EXPECT_EQ(predeterminado("O'NEIL"), "12.7500");
  EXPECT_EQ(guardadas(), (QStringList{"DEF|P1|POR VENTAS DE DICIEMBRE|META|2|NULL", "DEF|P1|NULL|O'NEIL|0|NULL"}));
  const QDateTime fecha =
      valor(QStringLiteral("SELECT FechaCreacion FROM BonificacionesPersonal WHERE id = %1").arg(id)).toDateTime();
  EXPECT_EQ(fecha, QDateTime(QDate(2026, 12, 30), QTime(0, 0)));
  EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT Monto FROM BonificacionesPersonal WHERE id = %1").arg(id))),
            std::optional<Monto>(m("30")));
}

TEST_P(Bonificaciones, UnPasoQueFallaNoDejaNiLaBonificacionNiElNuevoMonto) {
  AlmacenBonificaciones a(estacion_);
  // The proposal's update fails after the bonus was inserted.
  hacerFallar("TipoBonificacionPersonal", "UPDATE", "NEW.id = 'META'");
  NuevaBonificacion b = bono();
  b.MontoUnidad = m("99");
  b.GuardarMonto = true;
  EXPECT_EQ(a.Registrar(b), R::Fallido);
  EXPECT_TRUE(guardadas().isEmpty());
  EXPECT_EQ(predeterminado("META"), "25.5000");
  // The insert itself fails.
  hacerFallar("BonificacionesPersonal", "INSERT", "NEW.Cant = 7");
  b = bono();
  b.Cant = 7;
  EXPECT_EQ(a.Registrar(b), R::Fallido);
  EXPECT_TRUE(guardadas().isEmpty());
  // Without the failing steps the same bonus goes in.
  b.Cant = 1;
  EXPECT_EQ(a.Registrar(b), R::Hecho);
  EXPECT_EQ(guardadas().size(), 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Bonificaciones);
