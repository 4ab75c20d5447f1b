// The touch search's queries on each engine: every mode finds the typed
// text literally ("%", "_" and a quote search for themselves), lists in code
// order, keeps to its own rows (hidden items and employees, invalid service
// orders, inactive histories), names the actor's column as the workstation
// calls it, and joins the ranked service lines when full text is set up.
#include <gtest/gtest.h>

#include <QSqlRecord>

#include "ImpresionQt.h"
#include "PaisDePrueba.h"
#include "PruebaBusquedaTouch.h"
#include "busqueda/ConsultaBusquedaTouch.h"
#include "busqueda/IVentanaBusquedaTouch.h"

namespace {
using C = ConsultaBusquedaTouch;
using M = IVentanaBusquedaTouch;

class ConsultasTouch : public PruebaBusquedaTouch {
 protected:
  C::Entorno entorno() const {
    C::Entorno e;
    e.sintaxis = clsSQLSyntaxEngine(motor() == MotorPrueba::SQLite ? esSQL_SQLite : esSQL_MySQL);
    e.actor = QStringLiteral("Paciente");
    return e;
  }
};

TEST_P(ConsultasTouch, CadaModoBuscaElTextoLiteralmente) {
  ASSERT_NO_FATAL_FAILURE(llenar());
  const struct {
    qint16 modo;
    const char* texto;
    QStringList claves;
  } casos[] = {
      {M::kItems, "%", {"I1", "I6", "I7"}},
      {M::kItems, "_", {"I3"}},
      {M::kItems, "'", {"I4"}},
      {M::kItems, "", {"I1", "I2", "I3", "I4", "I6", "I7"}},
      {M::kItems2, "", {"I1", "I2", "I3", "I4"}},
      {M::kItems2, "%", {"I1"}},
      {M::kClientes, "%", {"C1"}},
      {M::kClientes, "_", {"C3"}},
      {M::kClientes, "'", {"C5"}},
      {M::kClientes, "o'h", {"C5"}},
      {M::kClientes, "", {"C1", "C2", "C3", "C4", "C5"}},
      // Through a patient, a history or the name; inactive histories do not
      // count, a customer without patients is listed once.
      {M::kClientesConServicio, "_", {"C3"}},
      {M::kClientesConServicio, "firu", {"C1"}},
      {M::kClientesConServicio, "H%", {}},
      {M::kClientesConServicio, "", {"C1", "C2", "C3", "C4", "C5"}},
      {M::kProveedores, "%", {"V1"}},
      {M::kProveedores, "'", {"V3"}},
      {M::kClientesYSucursales, "", {"C1", "C1", "C3"}},
      {M::kClientesYSucursales, "%", {"C1", "C1"}},
      {M::kClientesConServicio2, "_", {"C3"}},
      {M::kClientesConServicio2, "", {"C1", "C2", "C3", "C4", "C5"}},
      // Once per matching line of a valid order; an empty text lists every
      // line that has a text.
      {M::kServiciosPorDetalle, "%", {"1"}},
      {M::kServiciosPorDetalle, "_", {"2"}},
      {M::kServiciosPorDetalle, "falla", {"1", "1"}},
      {M::kServiciosPorDetalle, "", {"1", "1", "2"}},
      {M::kEmpleados, "_", {"P1"}},
      {M::kEmpleados, "'", {"P3"}},
      {M::kEmpleados, "", {"P1", "P2", "P3"}},
  };
  for (const auto& c : casos) {
    const QString sql = C::Sql(c.modo, QString::fromUtf8(c.texto), entorno());
    EXPECT_EQ(claves(sql), c.claves) << c.modo << " [" << c.texto << "] " << sql.toStdString();
  }
  EXPECT_EQ(C::Sql(9, QStringLiteral("x"), entorno()), QString());
}

TEST_P(ConsultasTouch, LaColumnaDelActorLlevaSuNombre) {
  ASSERT_NO_FATAL_FAILURE(llenar());
  C::Entorno e = entorno();
  e.actor = QStringLiteral("Mascota O'Neil");
  e.srvAplicaActor = true;
  const struct {
    qint16 modo;
    int columna;
    const char* nombre;
  } casos[] = {
      {M::kClientesConServicio2, 3, "Nombre Mascota O'Neil"},
      {M::kServiciosPorDetalle, 5, "Mascota O'Neil"},
  };
  for (const auto& c : casos) {
    QSqlQuery q(db());
    const QString sql = C::Sql(c.modo, QStringLiteral("a"), e);
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    EXPECT_EQ(q.record().fieldName(c.columna), QString::fromUtf8(c.nombre)) << c.modo;
  }
  // Without the actor the service search has no such column.
  e.srvAplicaActor = false;
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(C::Sql(M::kServiciosPorDetalle, QStringLiteral("a"), e)));
  EXPECT_EQ(q.record().count(), 5);
}

// The customers' and suppliers' tax id heads its column with the name the
// company's country gives it, and is still searched.
TEST_P(ConsultasTouch, LaColumnaDelRIFLlevaElNombreDelPais) {
  ASSERT_NO_FATAL_FAILURE(llenar());
  PaisDePrueba compania;
  const struct {
    const char* pais;
    const char* nombre;
  } paises[] = {{"VE", "RIF"}, {"DO", "RNC"}, {"MX", "RFC"}, {"CO", "NIT"}, {"PA", "RUC"}};
  const struct {
    qint16 modo;
    const char* rif;
    const char* clave;
  } modos[] = {{M::kClientes, "J-1", "C1"}, {M::kProveedores, "J-9", "V1"}, {M::kClientesYSucursales, "J-1", "C1"}};
  for (const auto& p : paises) {
    compania.pais = QString::fromLatin1(p.pais);
    for (const auto& m : modos) {
      SCOPED_TRACE(std::string(p.pais) + " " + std::to_string(m.modo));
      const QString sql = C::Sql(m.modo, QString::fromLatin1(m.rif), entorno());
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
      EXPECT_EQ(q.record().fieldName(3), QString::fromLatin1(p.nombre));
      EXPECT_EQ(claves(sql).value(0), QString::fromLatin1(m.clave));
    }
  }
}

TEST_P(ConsultasTouch, LineasDeServicioPorTextoCompleto) {
  ASSERT_NO_FATAL_FAILURE(llenar());
  C::Entorno e = entorno();
  QString pedido;
  // A ranked table as the full-text service gives it: the lines 1 and 3,
  // the first ranked higher.
  e.rangoDetalles = [&pedido](const QString& texto) {
    pedido = texto;
    return QStringLiteral(
        "(SELECT idOrdenServicioDetalle AS ClaveFTS, 4 - idOrdenServicioDetalle AS RangoFTS "
        "FROM OrdenServiciosDetalle WHERE idOrdenServicioDetalle IN (1, 3))");
  };
  EXPECT_EQ(claves(C::Sql(M::kServiciosPorDetalle, QStringLiteral("serial falla"), e)), (QStringList{"1", "2"}));
  EXPECT_EQ(pedido, QStringLiteral("serial falla"));
  // No full-text search for nothing typed, nor where it is not set up.
  pedido.clear();
  EXPECT_EQ(claves(C::Sql(M::kServiciosPorDetalle, QString(), e)), (QStringList{"1", "1", "2"}));
  EXPECT_EQ(pedido, QString());
  e.rangoDetalles = [](const QString&) { return QString(); };
  EXPECT_EQ(claves(C::Sql(M::kServiciosPorDetalle, QStringLiteral("%"), e)), (QStringList{"1"}));
}

VELMORA_EN_CADA_MOTOR(ConsultasTouch);

TEST(ModosBusquedaTouch, TituloInstruccionYSegundoValor) {
  const struct {
    qint16 modo;
    bool capHistoria;
    qint16 efectivo;
    int columna;
    const char* caption;
  } casos[] = {
      {M::kItems, false, M::kItems, 0, "Búsqueda de Articulos"},
      {M::kClientes, false, M::kClientes, 2, "Búsqueda de Cliente"},
      // With clinical histories the customer search is the one with patients.
      {M::kClientes, true, M::kClientesConServicio, 3, "Búsqueda de Cliente y/o Mascota"},
      {M::kClientesYSucursales, true, M::kClientesYSucursales, 4, "Búsqueda de Cliente y Sede"},
      {M::kClientesConServicio2, false, M::kClientesConServicio2, 3, "Búsqueda de Cliente y/o Mascota"},
      {M::kServiciosPorDetalle, false, M::kServiciosPorDetalle, 0, "Búsqueda de Servicios por detalle"},
      {M::kEmpleados, false, M::kEmpleados, 2, "Búsqueda de Empleado"},
      {9, false, 9, 0, ""},
  };
  for (const auto& c : casos) {
    const qint16 m = C::ModoEfectivo(c.modo, c.capHistoria);
    EXPECT_EQ(m, c.efectivo) << c.modo;
    EXPECT_EQ(C::ColumnaSecundaria(m), c.columna) << c.modo;
    EXPECT_EQ(C::Caption(m, QStringLiteral("Mascota")), QString::fromUtf8(c.caption)) << c.modo;
    EXPECT_TRUE(
        C::Instrucciones(m, QStringLiteral("Mascota")).endsWith(QStringLiteral(" y haga clic en botón Buscar")));
  }
  EXPECT_EQ(C::Instrucciones(9, {}), QStringLiteral(" y haga clic en botón Buscar"));
  EXPECT_EQ(
      C::Instrucciones(M::kClientesConServicio2, QStringLiteral("Mascota")),
      QStringLiteral("Introduzca un texto para buscar por nombre de cliente, o Mascota y haga clic en botón Buscar"));
}

}  // namespace
