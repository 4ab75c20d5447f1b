/*
 * Shows a register's open movements, collects what the cashier counted and drives the acceptance.
 * The rows, declarations and verdicts belong to conciliacion_; the window changes them through it
 * and then calls refrescar(), which rebuilds the whole list. restringido_ decides how amounts are
 * declared: by clicking any row when it is set, or only for the cash row through the count button
 * when it is not. CuadrarOK() and ReportarFaltante() are the two ways to finish with a result,
 * left in aceptar_ or faltanteManual_ for the opener to read once the window is hidden.
 */
#include "ui/frmResumenMovimientoCaja.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "RegistroServicios.h"
#include "ServiciosCaja.h"
#include "caja/IDialogosCaja.h"
#include "campos/AjustesCampos.h"
#include "conciliacion/ConciliacionCaja.h"
#include "dialogos/DialogosInstalados.h"
#include "diseno/ui/MemoriaVentana.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "formato/FormatoValores.h"
#include "nucleo/Core.h"

namespace {

// Numbers of the window's texts, resolved by cadena(). ReportarFaltante() adds 0 to 3 to
// kAvisoFaltante1, so those four numbers must stay consecutive.
constexpr int kTitulo = 26015;
constexpr int kColumnaForma = 35693;
constexpr int kColumnaSaldo = 35694;
constexpr int kAceptar = 101;
constexpr int kCancelar = 102;
constexpr int kContarDinero = 35431;
constexpr int kExplicacion = 35695;
constexpr int kSaldoGeneral = 35697;
constexpr int kFaltaDeclarar = 63500;
constexpr int kEstablezcaMonto = 63501;
constexpr int kNoCuadra = 63502;
constexpr int kRevisar = 63503;
constexpr int kAceptarDiferencia = 63504;
constexpr int kLeaAntes = 63505;
constexpr int kAvisoFaltante1 = 63506;  // to 63509, one paragraph each
constexpr int kPidaFaltante = 63510;
constexpr int kSeguroFaltante = 63511;
constexpr int kComoFaltante = 63512;
constexpr int kConfirmarFaltante = 63513;
constexpr int kReportarFaltante = 63514;
constexpr int kNoSeGrabo = 63515;
constexpr int kColumnaPunto = 63516;
constexpr int kColumnaMoneda = 63517;
constexpr int kColumnaCuadra = 63518;
constexpr int kSi = 63519;
constexpr int kNo = 63520;

QString cadena(int n) { return Core::CargarTextoRecurso(n); }
QString enMoneda(const Monto& m) { return FormatoValores::formatear(m, AjustesCampos().sDefaultMascaraMoneda); }

}  // namespace

// Both collaborators are kept by reference and not owned, so they must outlive the window.
frmResumenMovimientoCaja::frmResumenMovimientoCaja(ConciliacionCaja& conciliacion, IDialogosCaja& dialogos,
                                                   QWidget* parent)
    : QDialog(parent), conciliacion_(conciliacion), dialogos_(dialogos) {
  setObjectName(QStringLiteral("frmResumenMovimientoCaja"));
  setWindowTitle(cadena(kTitulo));
  Opciones = [](const QString& titulo, const QString& uno, const QString& dos) {
    return static_cast<int>(DialogosInstalados::PromptOpciones(false, 2, 1, titulo, uno, dos));
  };
  // The service is looked up at each count, not when the window is built, so it need only be
  // registered by then.
  ContarDinero = [](QWidget* dueno) { return Servicio<ServiciosCaja>()->ContarDinero(dueno); };

  lbl_ = new QLabel(cadena(kExplicacion), this);
  lbl_->setWordWrap(true);
  lvDesglose_ = new QTreeWidget(this);
  lvDesglose_->setObjectName(QStringLiteral("lvDesglose"));
  lvDesglose_->setRootIsDecorated(false);
  lvDesglose_->setHeaderLabels({cadena(kColumnaForma), cadena(kColumnaPunto), cadena(kColumnaMoneda),
                                cadena(kColumnaSaldo), cadena(kColumnaCuadra)});
  // The list's arrangement is remembered under its own name; without one,
  // its columns get the window's default widths.
  lvDesglose_->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QStringLiteral("lvDesgloseCaja2"));
  // Default widths from the list's font: a payment form's name, a point's
  // code, two amounts of six figures and the count with its difference.
  const QFontMetrics fm(lvDesglose_->font());
  // A column is as wide as the wider of its header and its sample, plus 16 pixels: a header of 80
  // and a sample of 112 give 128.
  const auto ancho = [&](int columna, const QString& muestra) {
    return std::max(fm.horizontalAdvance(lvDesglose_->headerItem()->text(columna)),
                    fm.horizontalAdvance(muestra)) +
           16;
  };
  const Monto grande = *Monto::leerInvariante(QStringLiteral("999999.99"));
  const QList<int> anchos{ancho(0, QStringLiteral("TRANSFERENCIA")), ancho(1, QStringLiteral("PUNTO 00")),
                          ancho(2, enMoneda(grande)), ancho(3, enMoneda(grande)),
                          ancho(4, TextoContado(grande, grande + grande))};
  MemoriaVentana::Instalar(this)->RecordarLista(lvDesglose_, anchos);
  // The minimum width is the sum of the default columns plus both frame edges and 4 pixels to
  // spare, so the columns fit side by side at those widths.
  int total = 2 * lvDesglose_->frameWidth() + 4;
  for (int a : anchos) total += a;
  lvDesglose_->setMinimumWidth(total);
  auto* etiqueta = new QLabel(cadena(kSaldoGeneral), this);
  lblMonto_ = new QLabel(this);
  lblMonto_->setObjectName(QStringLiteral("lblMonto"));
  bAceptar_ = new QPushButton(cadena(kAceptar), this);
  bCerrar_ = new QPushButton(cadena(kCancelar), this);
  bContarDinero_ = new QPushButton(cadena(kContarDinero), this);
  bFaltante_ = new QPushButton(cadena(kReportarFaltante), this);
  bAceptar_->setDefault(true);

  auto* saldo = new QHBoxLayout;
  saldo->addStretch();
  saldo->addWidget(etiqueta);
  saldo->addWidget(lblMonto_);
  auto* botones = new QHBoxLayout;
  botones->addWidget(bContarDinero_);
  botones->addWidget(bFaltante_);
  botones->addStretch();
  botones->addWidget(bAceptar_);
  botones->addWidget(bCerrar_);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(lbl_);
  todo->addWidget(lvDesglose_);
  todo->addLayout(saldo);
  todo->addLayout(botones);

  connect(bAceptar_, &QPushButton::clicked, this, [this] {
    // A count that is not accepted keeps the window open, so the rows can be corrected.
    if (CuadrarOK()) hide();
  });
  // Escape and the close box hide the window as "Cancelar" does.
  connect(bCerrar_, &QPushButton::clicked, this, &QWidget::hide);
  connect(bContarDinero_, &QPushButton::clicked, this, [this] { ContarEfectivo(); });
  connect(bFaltante_, &QPushButton::clicked, this, &frmResumenMovimientoCaja::ReportarFaltante);
  connect(lvDesglose_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
    // The item's position serves as the index into Renglones(). That holds because refrescar()
    // adds the items in the engine's order and the list is not sorted; sorting it would make a
    // click declare the wrong row.
    DeclararRenglon(lvDesglose_->indexOfTopLevelItem(item));
  });
}

void frmResumenMovimientoCaja::SetModoRestringido(bool restringido) {
  restringido_ = restringido;
  // In restricted mode the cash is counted by clicking its row, so the button has no use there.
  // The list is then redrawn because the two modes fill different columns.
  bContarDinero_->setVisible(!restringido);
  refrescar();
}

bool frmResumenMovimientoCaja::LlenarLista(const QString& idCaja) {
  const bool ok = conciliacion_.Llenar(idCaja);
  // The list is redrawn even when the read fails, so it matches what the engine now holds rather
  // than the previous register.
  refrescar();
  return ok;
}

QString frmResumenMovimientoCaja::veredicto(int i) const {
  // Nothing is told before the acceptance's check: a verdict on one row
  // would give away its computed amount.
  if (!conciliacion_.VeredictosConocidos()) return QString();
  const ConciliacionCaja::Renglon& r = conciliacion_.Renglones()[i];
  // A surplus shows the same word as a row that balances, so the cashier is not told there is too
  // much.
  return r.Sobrante || r.Cuadra ? cadena(kSi) : cadena(kNo);
}

void frmResumenMovimientoCaja::refrescar() {
  lvDesglose_->clear();
  const auto& renglones = conciliacion_.Renglones();
  for (int i = 0; i < static_cast<int>(renglones.size()); ++i) {
    const ConciliacionCaja::Renglon& r = renglones[i];
    auto* item = new QTreeWidgetItem(lvDesglose_);
    item->setText(0, r.idFormaDePago);
    item->setText(1, r.idPuntoVenta);
    // In restricted mode column 3 stays empty, as does the general balance below. Writing either
    // one would reveal the computed amounts the cashier must not see.
    if (restringido_) {
      item->setText(2, r.Declarado ? enMoneda(r.MontoDeclarado) : QString());
      item->setText(4, veredicto(i));
    } else {
      // A row without an amount in foreign currency shows a blank instead of a zero.
      item->setText(2, r.MontoMonedaExtranjera == Monto() ? QStringLiteral(" ") : enMoneda(r.MontoMonedaExtranjera));
      item->setText(3, enMoneda(r.Monto));
      // What was counted, and how far it is from the computed amount.
      item->setText(4, r.Declarado ? TextoContado(r.MontoDeclarado, r.Monto) : QStringLiteral(" "));
    }
  }
  lblMonto_->setText(restringido_ ? QString() : enMoneda(conciliacion_.SaldoGeneral()));
}

// The difference is what was counted less what was computed: 950 against 1000 gives -50, so a
// shortage is negative and a surplus positive. When the two match, the difference is left out of
// the text.
QString frmResumenMovimientoCaja::TextoContado(const Monto& contado, const Monto& calculado) {
  const Monto diferencia = contado - calculado;
  return QStringLiteral("Contado ") + enMoneda(contado) +
         (diferencia.esCero() ? QString() : QStringLiteral(", diferencia ") + enMoneda(diferencia));
}

void frmResumenMovimientoCaja::ContarEfectivo() {
  const Monto contado = ContarDinero(this);
  const int i = conciliacion_.RenglonEfectivo();
  // A count of nothing (the counting window closed) declares nothing.
  if (restringido_ || conciliacion_.VeredictosConocidos() || i < 0 || !(Monto() < contado)) return;
  conciliacion_.Declarar(i, contado);
  refrescar();
}

void frmResumenMovimientoCaja::DeclararRenglon(int i) {
  const auto& renglones = conciliacion_.Renglones();
  // Once the verdicts are known no row can be declared again, so a count cannot be adjusted to
  // what they gave away. The range check also covers the -1 of an item not found in the list.
  if (!restringido_ || conciliacion_.VeredictosConocidos() || i < 0 || i >= static_cast<int>(renglones.size()))
    return;
  const ConciliacionCaja::Renglon& r = renglones[i];
  if (i == conciliacion_.RenglonEfectivo()) {
    // The cash is counted by denomination rather than typed.
    const Monto contado = ContarDinero(this);
    // An empty count leaves the row's earlier declaration as it was.
    if (Monto() < contado) conciliacion_.Declarar(i, contado);
  } else {
    // The earlier declaration is offered as the starting value. Unlike the cash count, a confirmed
    // zero is declared here, which is how a row with nothing in it gets its declaration.
    Monto monto = r.MontoDeclarado;
    const QString texto = cadena(kEstablezcaMonto) + QStringLiteral("\r\n\r\n") + r.idFormaDePago +
                          QStringLiteral("\r\n") + r.idPuntoVenta;
    if (dialogos_.PedirMonto(texto, r.MontoDeclarado, monto)) conciliacion_.Declarar(i, monto);
  }
  refrescar();
}

// Accepts in up to two passes. The first asks the engine to balance without allowing differences;
// if it reports some, the rows are redrawn and the cashier chooses. Only answer 2 repeats the call
// with the differences allowed; going back to check, or cancelling with 0, returns false. Hiding
// the window is left to the caller.
bool frmResumenMovimientoCaja::CuadrarOK() {
  QString error;
  ConciliacionCaja::Resultado r = conciliacion_.Cuadrar(restringido_, false, error);
  if (r == ConciliacionCaja::Resultado::DiferenciasPorAceptar) {
    refrescar();
    if (Opciones(cadena(kNoCuadra), cadena(kRevisar), cadena(kAceptarDiferencia)) != 2) return false;
    r = conciliacion_.Cuadrar(restringido_, true, error);
  }
  // The list is redrawn before any message, so what the cashier sees behind it is already up to
  // date.
  refrescar();
  switch (r) {
    case ConciliacionCaja::Resultado::Aceptada:
      aceptar_ = true;
      return true;
    case ConciliacionCaja::Resultado::FaltanDeclarar:
      dialogos_.Avisar(cadena(kFaltaDeclarar), windowTitle());
      return false;
    // Any other result counts as not saved, and the engine's own error text is added to the
    // message.
    default:
      dialogos_.Avisar(cadena(kNoSeGrabo) + QStringLiteral(" ") + error, windowTitle());
      return false;
  }
}

// Declares a shortage in three steps: the notice, the amount and a confirmation that repeats the
// amount. Backing out of any of them leaves the engine untouched.
void frmResumenMovimientoCaja::ReportarFaltante() {
  QString aviso;
  for (int p = 0; p < 4; ++p) {
    // Nothing goes before the first paragraph; the other three are each preceded by an empty line.
    if (p) aviso += QStringLiteral("\r\n\r\n");
    aviso += cadena(kAvisoFaltante1 + p);
  }
  if (!dialogos_.Confirmar(aviso, cadena(kLeaAntes), false)) return;
  Monto monto;
  // A shortage of zero is treated like a cancelled question.
  if (!dialogos_.PedirMonto(cadena(kPidaFaltante), Monto(), monto) || !(Monto() < monto)) return;
  if (!dialogos_.Confirmar(cadena(kSeguroFaltante) + enMoneda(monto) + cadena(kComoFaltante),
                           cadena(kConfirmarFaltante), false))
    return;
  QString error;
  if (conciliacion_.DeclararFaltante(monto, error) != ConciliacionCaja::Resultado::Aceptada) {
    dialogos_.Avisar(cadena(kNoSeGrabo) + QStringLiteral(" ") + error, windowTitle());
    return;
  }
  // Kept only after the engine has accepted it, so an amount above zero tells the opener that a
  // shortage was declared. aceptar_ is not set on this path, which keeps the two outcomes apart.
  faltanteManual_ = monto;
  hide();
}

void frmResumenMovimientoCaja::closeEvent(QCloseEvent* e) {
  // Ignoring the event stops Qt's own close, which could also delete the window if it were set to
  // do so. hide() ends a running exec() and leaves the object alive, so its outcome can still be
  // read.
  e->ignore();
  hide();
}
