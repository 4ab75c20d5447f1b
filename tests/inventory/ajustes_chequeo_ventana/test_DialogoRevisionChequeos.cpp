// The review list of stored checks, on each engine: a page at a time,
// newest first, only the current company, branch and inventory, the
// number in five digits and the description cut to its first characters.
#include "PruebaVentanaChequeo.h"

#include <QLabel>
#include <QTreeWidget>

#include "ajustes/ui/DialogoRevisionChequeos.h"

namespace {

class RevisionChequeos : public PruebaVentanaChequeo {
 protected:
  void guardar(int cuantos, const char* inv) {
    for (int i = 0; i < cuantos; ++i)
      sql(QStringLiteral("INSERT INTO ChequeoInventario (Fecha, RealizadoPor, Inv, idCompania, idSedeCompania, "
                         "idDeposito, Tipo, Motivo, ChequeoRealizado) VALUES ('2026-06-01 09:30:00', 'ANA', '%1', "
                         "'DEF', 'DEF', 'DEF', 1, 'Conteo número %2 del depósito principal, pasillos 1 a 9', 1)")
              .arg(QLatin1String(inv))
              .arg(i + 1));
  }
  static ContextoAjusteSistema contexto() {
    ContextoAjusteSistema c;
    c.Inventario = c.Compania = c.Sede = QStringLiteral("DEF");
    return c;
  }
};

TEST_P(RevisionChequeos, LeeUnaPaginaALaVezDelMasNuevo) {
  guardar(3, "INV2");
  guardar(120, "DEF");
  ChequeosGuardados g(db_, contexto());
  DialogoRevisionChequeos d(g);
  const struct {
    int filas;
    bool completa;
    bool mas;
  } pasos[] = {{50, false, true}, {100, false, true}, {120, true, true}, {120, true, false}};
  for (size_t i = 0; i < std::size(pasos); ++i) {
    SCOPED_TRACE(i);
    if (i > 0) EXPECT_EQ(d.MasFilas(), pasos[i].mas);
    EXPECT_EQ(d.Filas(), pasos[i].filas);
    EXPECT_EQ(d.Lista()->topLevelItemCount(), pasos[i].filas);
    EXPECT_EQ(d.Completa(), pasos[i].completa);
  }
  EXPECT_EQ(d.Estado()->text(), QStringLiteral("Elementos Encontrados: 120"));
  // Newest first: the other inventory's first three numbers come before ours.
  const QTreeWidgetItem* primero = d.Lista()->topLevelItem(0);
  EXPECT_EQ(primero->text(0), QStringLiteral("00123"));
  EXPECT_EQ(primero->text(1), QStringLiteral("01/06/2026 09:30"));
  EXPECT_EQ(primero->text(2), QStringLiteral("ANA"));
  EXPECT_EQ(primero->text(3), QStringLiteral("Conteo número 120 del depósito"));
  EXPECT_EQ(d.Lista()->topLevelItem(119)->text(0), QStringLiteral("00004"));
}

TEST_P(RevisionChequeos, SinChequeosNoHayQueElegir) {
  guardar(2, "INV2");
  ChequeosGuardados g(db_, contexto());
  DialogoRevisionChequeos d(g);
  EXPECT_EQ(d.Filas(), 0);
  EXPECT_TRUE(d.Completa());
  EXPECT_EQ(d.Estado()->text(), QStringLiteral("La búsqueda no arrojo resultados"));
  EXPECT_EQ(d.Elegido(), 0);
}

VELMORA_EN_CADA_MOTOR(RevisionChequeos);

}  // namespace
