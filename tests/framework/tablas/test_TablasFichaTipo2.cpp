// Every table of the code-table card through the card itself, on each
// engine: a new record refused while invalid, then stored; loaded back
// into the same fields; changed; deleted. Each table joins with rows of
// field values named by the controls' object names:
//   text box: its text (an amount box: the amount with a point); drop-down list: the entry's text ("" selects
//   nothing); check box or option button: "1" or "0"; marked list: the
//   marked codes joined by ",".
// What a user picks through other windows (a customer, a company branch)
// or edits in a list (options, plans) is done by the row's own steps; side
// rows are read back by the row's own query.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <functional>
#include <map>
#include <vector>

#include "ServicioPrestado.h"
#include "PruebaFichaTipo2.h"
#include "tablas/DatosPunto.h"
#include "tablas/ui/PanelAseguradoras.h"
#include "tablas/ui/PanelFichaTipo2.h"
#include "tablas/ui/PanelPuntos.h"
#include "tablas/ui/PanelVariantesVenta.h"
#include "ServiciosCompania.h"

namespace {

using Campos = std::map<QString, QString>;

// One table's whole life in the card, as data for the single test below. Expected strings are
// compared exactly: columns joined by "|", a null column written as NULL. Designated initializers
// must name members in the order declared here, and the first rows fill them by position, so
// moving a member changes what those rows mean. Members left out keep their defaults, which switch
// the matching optional step off.
struct CasoTabla {
  const char* nombre;
  qint32 ficha;
  // The two can differ by more than letter case: "caja 1" is stored as "CAJA_1", while "pos 1"
  // keeps its blank as "POS 1".
  QString codigo{};       // as typed; the stored key is codigoGuardado
  QString codigoGuardado{};
  Campos validos{};
  // When this is empty the refused save is skipped, as for the cash desks.
  Campos invalidos{};     // laid over validos: the save must store nothing
  // Pasted into the SELECT as it stands, so it may hold expressions too: a COUNT subquery for a
  // cash desk's payment forms, or a CASE where only the presence of a date can be foreseen.
  QString columnas{};     // the stored row's columns, read by the key
  QString esperado{};
  // Because validos is laid down again beneath these, a field not named here is set back to its
  // first value and does not keep what the reload showed.
  Campos cambios{};       // laid over validos for the update
  QString esperadoCambio{};
  // Shown after the reload where it differs from validos.
  Campos mostrados{};
  // The record's side rows ("%1": the stored code), joined by ";".
  QString detalle{};
  // Empty while detalle is set means that no side rows are expected, as for the insurer before its
  // plan is added.
  QString esperadoDetalle{};
  QString esperadoDetalleCambio{};
  // Before the first save, and before the update.
  std::function<void(PanelFichaTipo2&)> preparar{};
  // Runs on the reloaded record, before the field values of the update are set.
  std::function<void(PanelFichaTipo2&)> cambiar{};
  // Rows of other areas the table needs, and codes of another company that
  // the code list must not offer.
  QStringList previas{};
  // Looked up in the code list right after it is filled, before any record is added.
  QStringList ajenos{};
  // Questions the delete asks, all answered Yes.
  int confirmacionesBorrar = 1;
};

// The branch chosen in the company window.
class CompaniaDePrueba : public ServiciosCompania {
 public:
  // Stands in for the company window by accepting at once. The EMP1 and CENTRO returned here are
  // what the branch point's row expects in idCompania and idSedeCompania, and its previas insert
  // that same branch.
  QString SeleccionarCompania(bool& seAcepto, bool, bool, const QString&, QString& codigoSede) override {
    seAcepto = true;
    codigoSede = QStringLiteral("CENTRO");
    return QStringLiteral("EMP1");
  }
};

// Tells check boxes and option buttons from plain push buttons. A null or non-button widget gives
// false.
bool marcable(QWidget* w) {
  auto* b = qobject_cast<QAbstractButton*>(w);
  return b && b->isCheckable();
}

// Sets the named controls as a user would, in two passes over the same map. A failed ASSERT in
// here leaves only this function, so the calling test goes on with the fields set so far.
void poner(PanelFichaTipo2* panel, const Campos& campos) {
  // Boxes and option buttons first: they show or refill the lists that the
  // other values are chosen from.
  for (const bool botones : {true, false}) {
    // The map is sorted by name, so within a pass controls are set in name order and not as the
    // row lists them: cmbC00, the payment form, comes before cmbC01, the card. With both option
    // buttons at "1", as in the ambient's invalid record, opAmbBotonera1 is clicked last.
    for (const auto& [nombre, valor] : campos) {
      QWidget* w = panel->findChild<QWidget*>(nombre);
      ASSERT_NE(w, nullptr) << nombre.toStdString();
      // Each control belongs to exactly one of the two passes.
      if (marcable(w) != botones) continue;
      if (auto* b = qobject_cast<QAbstractButton*>(w); b && botones) {
        // A click is used so that the panel's click handling runs as well. It toggles a check box,
        // so it is sent only when the state differs from the wanted one.
        if (b->isChecked() != (valor == QLatin1String("1"))) b->click();
      } else if (auto* le = qobject_cast<QLineEdit*>(w)) {
        // An amount box takes the amount written with a point.
        if (le->property(CamposFormulario::kDataField).isValid())
          CamposFormulario::Valor_CampoMoneda(le, Monto::leerInvariante(valor).value_or(Monto()));
        else
          le->setText(valor);
      } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        // MatchFixedString compares the whole text without regard to case. A missing entry gives
        // -1, the same index that clears the list, so the next line tells the two apart by the
        // wanted value.
        cb->setCurrentIndex(valor.isEmpty() ? -1 : cb->findText(valor, Qt::MatchFixedString));
        ASSERT_TRUE(valor.isEmpty() || cb->currentIndex() >= 0) << nombre.toStdString() << " " << valor.toStdString();
      } else if (auto* li = qobject_cast<QListWidget*>(w)) {
        // SkipEmptyParts turns "" into no codes at all, which clears every mark.
        const QStringList marcar = valor.split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Each item is set either way, so marks left by an earlier call do not remain. The codes
        // must match in letter case here.
        for (int i = 0; i < li->count(); ++i)
          li->item(i)->setCheckState(marcar.contains(li->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
      }
    }
  }
}

// The counterpart of poner: it gives a control's state in the same notation, so the two can be
// compared after a reload. A null widget or an unknown kind reads as empty.
QString leer(QWidget* w) {
  if (auto* le = qobject_cast<QLineEdit*>(w)) return le->text();
  // No selection reads as "", the value poner takes to clear the list.
  if (auto* cb = qobject_cast<QComboBox*>(w)) return cb->currentIndex() < 0 ? QString() : cb->currentText();
  if (marcable(w))
    return static_cast<QAbstractButton*>(w)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  if (auto* li = qobject_cast<QListWidget*>(w)) {
    QStringList r;
    for (int i = 0; i < li->count(); ++i)
      if (li->item(i)->checkState() == Qt::Checked) r << li->item(i)->text();
    // Codes come out in the order of the list, not in that of the row, so a row must write
    // "CHQ,TCREDITO" in list order to match after the reload.
    return r.join(QLatin1Char(','));
  }
  return {};
}

// The base is taken by value, so the row's own map stays as it was. A name in both takes the upper
// value: txtD5 "4" under "abc" gives "abc".
Campos sobre(Campos base, const Campos& encima) {
  for (const auto& [k, v] : encima) base[k] = v;
  return base;
}

// Built once and run in this order within one test, so rows inserted by a previas remain for the
// cases after it. Typed percentages are stored as fractions: a commission of 2.5 becomes 0.025 and
// a share of 15 becomes 0.15, whereas the fixed amount 250 stays 250. The hours come from the
// chosen entry: "48 Horas" gives 48 and "Inmediata" gives 0.
const std::vector<CasoTabla>& casos() {
  static const std::vector<CasoTabla> c = {
      {"FormaDivisaSinRequisitos", 95, "zel", "ZEL",
       {{"txtD11", "ZELLE"}, {"chkC022", "0"}, {"chkC023", "0"}, {"chkC024", "0"}, {"chkC025", "1"}, {"cmbC012", "USD"}},
       {{"txtD11", ""}},
       "Descripcion, RequiereNumero, RequiereBanco, UtilizaPunto, MonedaExtranjera, PermiteVuelto",
       "ZELLE|0|0|0|USD|1",
       {{"chkC022", "1"}},
       "ZELLE|1|0|0|USD|0"},
      // A card through a payment point that takes more than the bill: the
      // excess goes back in cash (the waiter's tip).
      {"TarjetaQueAceptaPropina", 95, "tdp", "TDP",
       {{"txtD11", "TARJETA PROPINA"}, {"chkC022", "1"}, {"chkC024", "1"}, {"chkPermiteExceder", "1"}},
       {{"txtD11", ""}},
       "Descripcion, RequiereNumero, RequiereBanco, UtilizaPunto, MonedaExtranjera, PermiteVuelto",
       "TARJETA PROPINA|1|0|1|NULL|1",
       {{"chkPermiteExceder", "0"}},
       "TARJETA PROPINA|1|0|1|NULL|0"},
      {"FormaMonedaLocalEsComoNinguna", 95, "trf", "TRF",
       {{"txtD11", "TRANSFERENCIA"}, {"chkC023", "1"}, {"chkC024", "1"}, {"chkC025", "0"}},
       {{"txtD11", ""}},
       "Descripcion, RequiereNumero, RequiereBanco, UtilizaPunto, MonedaExtranjera, PermiteVuelto",
       "TRANSFERENCIA|0|0|1|NULL|0",
       {{"chkC024", "0"}, {"chkC023", "1"}, {"chkC025", "1"}, {"cmbC012", ""}},
       "TRANSFERENCIA|0|1|0|NULL|0",
       // A point of payment needs no destination account: the box is cleared.
       {{"chkC023", "0"}}},
      {"PuntoConTarjetaYRetencion", 59, "pos 1", "POS 1",
       {{"txtCO0", "verifone"}, {"cmbC00", "TCREDITO"}, {"cmbC01", "VISA"}, {"cmbC02", "CB1"}, {"cmbC03", "48 Horas"},
        {"txtCO1", "2.5"}, {"chkC013", "1"}, {"chkC00", "1"}},
       {{"txtCO0", ""}},
       "Activo, DescripcionMaquina, idFormaDePago, idTarjeta, idCBDestino, HorasDisponibleCuenta, Comision, "
       "PctRetencionISLR, RetISLRConcepto, RetISLRPersoneria, RetISLRDomicilio",
       "1|VERIFONE|TCREDITO|VISA|CB1|48|0.025|0|TDC|1|0",
       {{"cmbC00", "TDEBITO"}, {"chkC013", "0"}, {"chkC00", "0"}, {"cmbC03", "Inmediata"}},
       "0|VERIFONE|TDEBITO|NULL|CB1|0|0.025|0|NULL|NULL|NULL"},
      {"CajaLimitadaAFormasYPuntos", 69, "caja 1", "CAJA_1",
       {{"txtD1", "caja principal"}, {"cmbCuentaBanco", "CB2"}, {"liMediosPago", "CHQ,TCREDITO"}},
       {},
       "Descripcion, CuentaBancariaEfectivo, RecibeEfectivo, (SELECT COUNT(*) FROM CajasFormasDePago F WHERE "
       "F.idCaja = Cajas.idCaja)",
       "CAJA PRINCIPAL|CB2|0|2",
       {{"cmbCuentaBanco", "(Preguntar en el cierre)"}, {"liMediosPago", "EFECTIVO,CHQ"}},
       "CAJA PRINCIPAL|NULL|1|2"},
      {"CajaSinLimitesRecibeEfectivo", 69, "c2", "C2",
       {{"txtD1", "BARRA"}, {"liMediosPago", ""}},
       {},
       "Descripcion, CuentaBancariaEfectivo, RecibeEfectivo, (SELECT COUNT(*) FROM CajasFormasDePago F WHERE "
       "F.idCaja = Cajas.idCaja)",
       "BARRA|NULL|1|0",
       {{"liMediosPago", "TDEBITO"}},
       "BARRA|NULL|0|1"},
      {.nombre = "CuentaDeLaCompaniaDeSesion",
       .ficha = 60,
       .codigo = "cta 01",
       .codigoGuardado = "CTA 01",
       .validos = {{"cmbC07", "DEF"}, {"chkC01", "1"}, {"chkC02", "0"}, {"chkC03", "1"}, {"chkC04", "0"},
                   {"chkC05", "1"}, {"chkC06", "1"}},
       .columnas = "idBanco, idCompania, Activo, RecibeDesdeCaja, DVO, DPV, DCC, DCP, "
                   "CASE WHEN FechaCreacion IS NULL THEN 0 ELSE 1 END",
       .esperado = "DEF|EMP1|1|0|1|0|1|1|1",
       .cambios = {{"chkC01", "0"}, {"chkC06", "0"}},
       .esperadoCambio = "DEF|EMP1|0|0|1|0|1|0|1",
       .ajenos = {"CB2"}},
      {.nombre = "RolPorcentajeLuegoMontoFijo",
       .ficha = 64,
       .codigo = "mesero",
       .codigoGuardado = "MESERO",
       .validos = {{"txtD0", "mesonero "}, {"cmbC04", "Porcentaje"}, {"txtCO3", "15"}, {"txtCO2", "3"},
                   {"chkC07", "1"}},
       .invalidos = {{"txtD0", ""}},
       .columnas = "Descripcion, Activo, ModoParticipacion, Monto, DeducirTDC",
       .esperado = "MESONERO|1|1|0.15|0.03",
       .cambios = {{"cmbC04", "Monto Fijo"}, {"txtCO3", "250"}, {"chkC07", "0"}},
       .esperadoCambio = "MESONERO|0|0|250|0.03"},
      {.nombre = "AmbienteConServicioYComandera",
       .ficha = 71,
       .codigo = "terraza",
       .codigoGuardado = "TERRAZA",
       .validos = {{"txtD2", "terraza vip"}, {"cmbC05", "Barra (Cuentas y Comanderas)"}, {"cmbC09", "(Ninguna)"},
                   {"chkC08", "1"}, {"opAmbBotonera0", "1"}, {"chkC020", "1"}, {"chkC021", "0"}, {"chkC027", "1"}},
       // Its panel borrowed from an ambient that borrows its own.
       .invalidos = {{"opAmbBotonera1", "1"}, {"cmbC06", "PRESTA"}},
       .columnas = "Descripcion, Activo, PermitirCortesia, Tipo, CopiarBotoneraDesde, ComanderaBusqueda, Restringido, "
                   "VariantePrincipal, PorcentajeTip, SolicitarNombreCliente",
       .esperado = "TERRAZA VIP|1|0|3|NULL|NULL|0|NULL|0.1|1",
       .cambios = {{"cmbC09", "COCINA"}, {"chkC020", "0"}, {"chkC021", "1"}},
       .esperadoCambio = "TERRAZA VIP|1|1|3|NULL|COCINA|0|NULL|0|1",
       .previas = {"INSERT INTO Ambientes (idAmbiente, Descripcion, Activo, PermitirCortesia, Tipo, Restringido, "
                   "PorcentajeTip, SolicitarNombreCliente, CopiarBotoneraDesde) VALUES ('PRESTA', 'PRESTADO', 1, 0, 0, "
                   "0, 0, 0, 'DEF')",
                   "INSERT INTO AreasComanda (idAreaComanda, Descripcion, ImprimirTodoSiempre, NoImprime) VALUES "
                   "('COCINA', 'COCINA', 1, 0)"}},
      {.nombre = "ComanderaConImpresoraYPlantilla",
       .ficha = 72,
       .codigo = "bar",
       .codigoGuardado = "BAR",
       .validos = {{"txtD3", "barra"}, {"txtD4", " Tickera1 "}, {"txtD12", "/srv/Plantillas/comanda.txt"},
                   {"chkC010", "1"}, {"chkC019", "0"}},
       .invalidos = {{"txtD3", ""}},
       .columnas = "Descripcion, UbicacionImpresora, UbicacionPlantilla, ImprimirTodoSiempre, NoImprime",
       .esperado = "BARRA|Tickera1|/srv/Plantillas/comanda.txt|1|0",
       .cambios = {{"txtD4", ""}, {"chkC010", "0"}, {"chkC019", "1"}},
       .esperadoCambio = "BARRA|NULL|/srv/Plantillas/comanda.txt|0|1",
       // Printer names and paths keep their letter case.
       .mostrados = {{"txtD4", "Tickera1"}, {"txtD12", "/srv/Plantillas/comanda.txt"}}},
      {.nombre = "MesaDelAmbientePredeterminado",
       .ficha = 73,
       .codigo = "m1",
       .codigoGuardado = "M1",
       .validos = {{"txtD6", "mesa uno"}, {"cmbC08", "DEF"}, {"txtD5", "4"}, {"chkC09", "1"}},
       .invalidos = {{"txtD5", "abc"}},
       .columnas = "idAmbiente, Descripcion, NumeroPuestos, Activa",
       .esperado = "DEF|MESA UNO|4|1",
       .cambios = {{"txtD5", "-2"}, {"chkC09", "0"}},
       .esperadoCambio = "DEF|MESA UNO|-2|0"},
      {.nombre = "PuntoSucursalConUsuarioWeb",
       .ficha = 82,
       .codigo = "suc1",
       .codigoGuardado = "SUC1",
       .validos = {{"txtD7", "sucursal centro"}, {"chkC011", "1"}, {"chkC012", "0"}, {"txtD8", "77"}},
       .invalidos = {{"txtD7", ""}},
       .columnas = "Descripcion, idCompania, idSedeCompania, idCliente, PtoEstaEnZonaLibre, AccesoB2B",
       .esperado = "SUCURSAL CENTRO|EMP1|CENTRO|NULL|1|0",
       .cambios = {{"chkC011", "0"}, {"txtD8", "78"}},
       .esperadoCambio = "SUCURSAL CENTRO|EMP1|CENTRO|NULL|0|0",
       .detalle = "SELECT idUsuario FROM PuntosUsuarioDNN WHERE idPunto = '%1'",
       .esperadoDetalle = "77",
       .esperadoDetalleCambio = "78",
       .preparar =
           [](PanelFichaTipo2& p) {
             // The cast to a reference throws if the card opened another kind of panel, so a wrong
             // ficha number cannot pass unnoticed.
             auto& puntos = dynamic_cast<PanelPuntos&>(p);
             QComboBox* n = puntos.cmbNaturalezaPunto();
             // Found by its data, so the wording of the entry may change without touching this
             // row.
             n->setCurrentIndex(n->findData(DatosPunto::SucursalCompania));
             // Asks the lent company service, which answers EMP1 and CENTRO without opening a
             // window.
             puntos.ElegirCompaniaSede();
           },
       .previas = {"INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion, AplicaVelmoraWeb, "
                   "DireccionEsFiscal) VALUES ('EMP1', 'CENTRO', 'DEF', 'SEDE CENTRO', 1, 0)"},
       // The card's question, then the point's own two.
       .confirmacionesBorrar = 3},
      {.nombre = "VarianteConOpcionesEnSuOrden",
       .ficha = 85,
       .codigo = "salsa",
       .codigoGuardado = "SALSA",
       .validos = {{"txtCO8", "salsas"}, {"chkC015", "1"}, {"chkC014", "0"}},
       .invalidos = {{"txtCO8", ""}},
       .columnas = "Titulo, Modo, Requerido",
       .esperado = "SALSAS|0|1",
       .cambios = {{"chkC014", "1"}},
       .esperadoCambio = "SALSAS|1|1",
       .detalle = "SELECT Descripcion, Orden FROM VariantesVenta_Detalles WHERE idVariante = '%1' ORDER BY Orden",
       .esperadoDetalle = "Rosada|0;tártara|1",
       .esperadoDetalleCambio = "tártara|0;Rosada|1",
       .preparar =
           [](PanelFichaTipo2& p) {
             // The options are entered before the refused save, so this row also shows that they
             // outlast a refusal.
             auto& v = dynamic_cast<PanelVariantesVenta&>(p);
             auto* agregar = p.findChild<QLineEdit*>(QStringLiteral("txtCO4"));
             // The blanks around "tártara" must go, but its lower case must stay: the side rows
             // expect "Rosada|0;tártara|1".
             for (const char* opcion : {"Rosada", " tártara "}) {
               agregar->setText(QString::fromUtf8(opcion));
               // Index 3 adds the text typed in txtCO4 to the list.
               v.bListaVariantes_Click(3);
             }
           },
       .cambiar =
           [](PanelFichaTipo2& p) {
             // The button works on the selected row, so "Rosada" is selected first. Index 1 then
             // moves it down, and the saved order becomes "tártara|0;Rosada|1".
             p.findChild<QListWidget*>(QStringLiteral("lVariantes"))->setCurrentRow(0);
             dynamic_cast<PanelVariantesVenta&>(p).bListaVariantes_Click(1);
           }},
      {.nombre = "TipoDeBonificacion",
       .ficha = 86,
       .codigo = "prod",
       .codigoGuardado = "PROD",
       .validos = {{"txtD9", "productividad"}},
       .columnas = "Descripcion, MontoPredeterminado",
       .esperado = "PRODUCTIVIDAD|0",
       .cambios = {{"txtD9", "prod. mensual"}},
       .esperadoCambio = "PROD. MENSUAL|0"},
      {.nombre = "AseguradoraConPlan",
       .ficha = 91,
       .codigo = "seg1",
       .codigoGuardado = "SEG1",
       .validos = {{"txtD10", "seguros uno"}},
       .invalidos = {{"txtD10", ""}},
       .columnas = "Descripcion, idCliente",
       .esperado = "SEGUROS UNO|CLI1",
       .cambios = {{"txtD10", "seguros uno plus"}},
       .esperadoCambio = "SEGUROS UNO PLUS|CLI1",
       .detalle = "SELECT idPlan FROM AseguradorasPlanes WHERE idAseguradora = '%1'",
       .esperadoDetalle = "",
       .esperadoDetalleCambio = "PLAN_A",
       .preparar = [](PanelFichaTipo2& p) { dynamic_cast<PanelAseguradoras&>(p).EstablecerCliente("CLI1"); },
       .cambiar =
           [](PanelFichaTipo2& p) {
             auto& a = dynamic_cast<PanelAseguradoras&>(p);
             // The plan's code is tidied like other codes: " plan a" is expected as "PLAN_A",
             // without the leading blank and with an underscore for the inner one.
             a.txtAseguradoraNuevoPlan()->setText(QStringLiteral(" plan a"));
             a.AgregarPlan();
           }},
  };
  return c;
}

// Reads records back by SQL and not through the card, so a mistake shared by the card's saving and
// loading still shows.
class TablasFichaTipo2 : public PruebaFichaTipo2 {
 protected:
  // Takes the table and key column from the open card's own configuration, so a row need not name
  // them. The test reads an empty result as "no such record", both after a refused save and after
  // the delete.
  QString guardado(const frmFichasTipo2& f, const CasoTabla& c) {
    return fila(QStringLiteral("SELECT ") + c.columnas + QStringLiteral(" FROM ") + f.Configuracion().Tabla +
                QStringLiteral(" WHERE ") + f.Configuracion().CampoClave + QStringLiteral(" = '") + c.codigoGuardado +
                QStringLiteral("'"));
  }
  // Every row of the side-rows query, joined by ";".
  QString detalle(const CasoTabla& c) {
    QSqlQuery q(db());
    const QString sql = c.detalle.arg(c.codigoGuardado);
    // The error becomes the result, so a broken query fails the comparison with its reason and is
    // not mistaken for a record without side rows.
    if (!q.exec(sql)) return QStringLiteral("ERROR ") + q.lastError().text();
    QStringList filas;
    while (q.next()) {
      QStringList r;
      for (int i = 0; i < q.record().count(); ++i) r << texto(q.value(i));
      filas << r.join(QLatin1Char('|'));
    }
    // No rows give an empty string, the value expected once the record has been deleted.
    return filas.join(QLatin1Char(';'));
  }
};

// Takes each table through refusal, first save, reload, update and delete, with one card per row.
// An EXPECT that fails lets the row go on, while a failed ASSERT here ends the test for the
// remaining tables too.
TEST_P(TablasFichaTipo2, CadaTablaSeAgregaCargaCambiaYElimina) {
  CompaniaDePrueba compania;
  PrestarServicio<ServiciosCompania>(&compania);
  for (const CasoTabla& c : casos()) {
    SCOPED_TRACE(c.nombre);
    // Done before the card opens, since its lists must offer these rows: the ambient's update
    // picks COCINA in cmbC09.
    for (const QString& previa : c.previas) ejecutar(previa);
    auto f = abrir(c.ficha);
    ASSERT_NE(f->Panel(), nullptr);
    ASSERT_TRUE(f->LlenarCodigo());
    PanelFichaTipo2* panel = f->Panel();
    for (const QString& ajeno : c.ajenos)
      EXPECT_TRUE(f->cmbCodigos()->findItems(ajeno, Qt::MatchFixedString).isEmpty())
          << "another company's " << ajeno.toStdString() << " is listed";

    f->bNuevo_Click();
    ASSERT_TRUE(f->Agregar());
    // The code goes in as typed, so upper case and underscores have to come from the card. The
    // later reads use codigoGuardado.
    f->cmbCodigo()->setEditText(c.codigo);
    // Comes before any field values and is not repeated after the refused save, whose panel must
    // keep what was prepared.
    if (c.preparar) c.preparar(*panel);
    if (!c.invalidos.empty()) {
      // The valid values lie beneath, so only the fields in invalidos can be the cause of the
      // refusal.
      poner(panel, sobre(c.validos, c.invalidos));
      f->bGuardar_Click();
      EXPECT_EQ(guardado(*f, c), QString()) << "an invalid record was stored";
      // The card must still be adding, because the next save goes on with the same code without
      // another bNuevo_Click.
      EXPECT_TRUE(f->Agregar());
    }
    // Sets only the names in validos. For the ambient, cmbC06 is not among them and poner does not
    // reset it after the refusal, yet CopiarBotoneraDesde must be stored as NULL because
    // opAmbBotonera0 is chosen again.
    poner(panel, c.validos);
    // Drops the messages of the refused save, so the checks below see those of this save alone.
    mensajes_.limpiar();
    f->bGuardar_Click();
    EXPECT_EQ(guardado(*f, c), c.esperado);
    if (!c.detalle.isEmpty()) {
      EXPECT_EQ(detalle(c), c.esperadoDetalle);
    }
    // Guards the call to ultima() on the next line, which needs at least one message.
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Cambios guardados con éxito"));

    // Saved, it is the last code of the list and shown again as stored.
    ASSERT_GT(f->cmbCodigos()->count(), 0);
    EXPECT_EQ(f->cmbCodigos()->item(f->cmbCodigos()->count() - 1)->text(), c.codigoGuardado);
    // The card has left adding mode, so the next save is an update of the record it now shows.
    EXPECT_FALSE(f->Agregar());
    EXPECT_EQ(f->CodigoActual(), c.codigoGuardado);
    for (const auto& [nombre, valor] : sobre(c.validos, c.mostrados)) {
      QWidget* w = panel->findChild<QWidget*>(nombre);
      auto* le = qobject_cast<QLineEdit*>(w);
      // The property marks an amount box, as in poner. Its text carries the mask, so both sides
      // are compared as amounts and not as text.
      if (le && le->property(CamposFormulario::kDataField).isValid()) {
        // Shown with the amount mask.
        EXPECT_EQ(Monto::leer(le->text()).value_or(Monto()), Monto::leerInvariante(valor).value_or(Monto()))
            << nombre.toStdString();
        continue;
      }
      QString esperado = valor;
      // Plain text boxes are expected back trimmed and in upper case: "mesonero " returns as
      // "MESONERO". A name listed in mostrados is compared as written there, which lets "Tickera1"
      // keep its case.
      if (le && !c.mostrados.count(nombre)) esperado = esperado.trimmed().toUpper();
      EXPECT_EQ(leer(w), esperado) << nombre.toStdString();
    }

    // List edits come first, then the fields, so one save has to store both.
    if (c.cambiar) c.cambiar(*panel);
    poner(panel, sobre(c.validos, c.cambios));
    f->bGuardar_Click();
    EXPECT_EQ(guardado(*f, c), c.esperadoCambio);
    if (!c.detalle.isEmpty()) {
      EXPECT_EQ(detalle(c), c.esperadoDetalleCambio);
    }

    // The answers are queued before the click, because the delete asks its questions while
    // bElim_Click runs. A branch point needs three, the other tables one.
    for (int i = 0; i < c.confirmacionesBorrar; ++i) mensajes_.responder(vb::Yes);
    f->bElim_Click();
    EXPECT_EQ(guardado(*f, c), QString()) << "not deleted";
    if (!c.detalle.isEmpty()) {
      // Deleting the main record must take its options, plans or web user along.
      EXPECT_EQ(detalle(c), QString()) << "side rows left behind";
    }
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Elemento eliminado con éxito"));
  }
  // The lent service is a local of this test, so it is withdrawn before it goes out of scope.
  RegistroServicios::Retirar<ServiciosCompania>();
}

}  // namespace

// A TEST_P has no runs of its own until it is instantiated. This line supplies the engines, and
// the whole table of cases is repeated on each.
VELMORA_EN_CADA_MOTOR(TablasFichaTipo2);
