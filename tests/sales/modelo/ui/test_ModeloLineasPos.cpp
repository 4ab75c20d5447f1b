// The till's line list: one row a line, its description whole on it.
#include <gtest/gtest.h>

#include <memory>

#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/clsRenglonFactura.h"
#include "modelo/ui/ModeloLineasPos.h"
#include "servicios/IEditorRenglonServicio.h"

namespace {

class ServicioDeLaVisita : public IEditorRenglonServicio {
 public:
  QString DescripcionRenglonVenta(qint32) const override { return texto; }
  QString texto;
};

// A service billed at the till brings the person served and the staff
// under the item's name; on the till's one-line row they stand apart from
// it, never run into it ("LIMPIEZA DENTALDEF").
TEST(ModeloLineasPos, LaDescripcionDeVariasLineasCabeEnSuFila) {
  struct Caso {
    const char* servicio;
    QStringList variantes;
    const char* fila;
  };
  const Caso casos[] = {
      {"Por: DEF", {}, "LIMPIEZA DENTAL - Por: DEF"},
      {"Paciente: LUIS - Por: DEF", {}, "LIMPIEZA DENTAL - Paciente: LUIS - Por: DEF"},
      {"", {QStringLiteral("Talla: M")}, "LIMPIEZA DENTAL - Talla: M"},
      {"", {}, "LIMPIEZA DENTAL"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fila);
    clsRenglonFactura lineas{std::make_shared<ImpuestoLineasPorClase>(Monto(), Monto(), Monto())};
    auto servicio = std::make_shared<ServicioDeLaVisita>();
    servicio->texto = QString::fromUtf8(c.servicio);
    lineas.SetEditorServicios(servicio);
    LineaVenta l;
    l.idItem = QStringLiteral("LIMP");
    l.Descripcion = QStringLiteral("LIMPIEZA DENTAL");
    l.Cant = Monto(1);
    l.Variante.Lista = c.variantes;
    l.IndiceServicio = servicio->texto.isEmpty() ? 0 : 1;
    bool unir = false;
    lineas.AgregarLinea(l, unir);
    ModeloLineasPos m(nullptr, 0);
    m.Repintar(&lineas, 0, true);
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.index(0, ModeloLineasPos::kColumnaDescripcion).data().toString(), QString::fromUtf8(c.fila));
  }
}

// The touch till's rows hold the description's parts on lines of their
// own; either way the row's tip has the whole text, one part a line.
TEST(ModeloLineasPos, LaDescripcionEnVariasLineasYSuConsejo) {
  clsRenglonFactura lineas{std::make_shared<ImpuestoLineasPorClase>(Monto(), Monto(), Monto())};
  auto servicio = std::make_shared<ServicioDeLaVisita>();
  servicio->texto = QStringLiteral("\r\nPaciente: LUIS\r\nPor: DRA01 (ODONT).");
  lineas.SetEditorServicios(servicio);
  LineaVenta l;
  l.idItem = QStringLiteral("LIMP");
  l.Descripcion = QStringLiteral("LIMPIEZA DENTAL");
  l.Cant = Monto(1);
  l.IndiceServicio = 1;
  bool unir = false;
  lineas.AgregarLinea(l, unir);
  for (const bool varias : {false, true}) {
    SCOPED_TRACE(varias);
    ModeloLineasPos m(nullptr, 0);
    m.DescripcionEnVariasLineas(varias);
    m.Repintar(&lineas, 0, true);
    const QModelIndex d = m.index(0, ModeloLineasPos::kColumnaDescripcion);
    EXPECT_EQ(d.data().toString(), varias ? QStringLiteral("LIMPIEZA DENTAL\nPaciente: LUIS\nPor: DRA01 (ODONT).")
                                          : QStringLiteral("LIMPIEZA DENTAL - Paciente: LUIS - Por: DRA01 (ODONT)."));
    EXPECT_EQ(d.data(Qt::ToolTipRole).toString(), QStringLiteral("LIMPIEZA DENTAL\nPaciente: LUIS\nPor: DRA01 (ODONT)."));
  }
}

}  // namespace
