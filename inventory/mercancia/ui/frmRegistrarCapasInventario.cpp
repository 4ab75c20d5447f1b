/*
 * Asks the user for a lot and an expiry date on each document line that works with inventory
 * layers. Instalar hooks the dialog into a set of lines. When that hook runs, a fresh dialog is
 * filled from the lines, and edits stay in the table cells until Aceptar writes them back through
 * GuardarRenglonCapa. The lines then check themselves with CapasDisponiblesOK: success closes the
 * dialog, while failure refills the table and keeps it open. The hook's caller learns the outcome
 * from SeAcepto alone.
 */
#include "frmRegistrarCapasInventario.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include "aplicacion/AplicacionActual.h"
#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "mercancia/clsRenglonESInventario.h"
#include "stock/CapasInventario.h"
#include "ui/ventanas/IconosForm.h"

namespace {

// The entries follow the column indexes that llenar writes to, and the constructor reads kColumnas
// of them, so a new column must change the indexes, the count and this table together.
struct ColumnaCapa {
  const char* titulo;
  int ancho;
};
// Caption and width of each column, in order.
constexpr ColumnaCapa kColumnasCapas[] = {{"Renglon", 80},   {"Código", 120}, {"Unidad", 80},
                                          {"Descripcion", 200}, {"Cant", 50}, {"Costo", 100},
                                          {"Num. Lote", 100},   {"Vencimiento", 100}};

// Leaves out the editable flag, so the table's edit triggers have no effect on these cells; the
// lot and expiry cells are built as plain items instead and stay editable.
QTableWidgetItem* celdaFija(const QString& texto, bool derecha = false) {
  auto* c = new QTableWidgetItem(texto);
  c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  if (derecha) c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return c;
}

}  // namespace

frmRegistrarCapasInventario::frmRegistrarCapasInventario(QWidget* dueno) : QDialog(dueno) {
  setObjectName(QStringLiteral("frmRegistrarCapasInventario"));
  setWindowTitle(QStringLiteral("Registrar Información de Capas"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this);
  mascaraFecha_ = AplicacionActual::mascaraFechaCorta();

  label1_ = new QLabel(QStringLiteral("Favor complete la información requerida por estos renglones (Número de Lote y "
                                      "Fecha de Vencimiento si aplica):"),
                       this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setWordWrap(true);
  rpLote_ = new QTableWidget(0, kColumnas, this);
  rpLote_->setObjectName(QStringLiteral("rpLote"));
  QStringList titulos;
  for (const ColumnaCapa& c : kColumnasCapas) titulos << QString::fromUtf8(c.titulo);
  rpLote_->setHorizontalHeaderLabels(titulos);
  int ancho = 0;
  for (int i = 0; i < kColumnas; ++i) {
    rpLote_->setColumnWidth(i, kColumnasCapas[i].ancho);
    ancho += kColumnasCapas[i].ancho;
  }
  rpLote_->verticalHeader()->hide();
  rpLote_->setSelectionBehavior(QAbstractItemView::SelectRows);
  rpLote_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
  // Filling the table also fires itemChanged, which is why llenar raises llenando_ while it works.
  connect(rpLote_, &QTableWidget::itemChanged, this, &frmRegistrarCapasInventario::celdaCambiada);

  command1_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command2_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  command2_->setObjectName(QStringLiteral("Command2"));
  connect(command1_, &QPushButton::clicked, this, &frmRegistrarCapasInventario::Aceptar);
  connect(command2_, &QPushButton::clicked, this, &frmRegistrarCapasInventario::Cancelar);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(command1_);
  botones->addWidget(command2_);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(label1_);
  todo->addWidget(rpLote_, 1);
  todo->addLayout(botones);
  // The widths add up to 830, so the dialog opens 870 wide, with 40 to spare for margins and
  // frame.
  resize(ancho + 40, 320);
}

// Keeps a pointer to the caller's lines, not a copy: they must outlive the dialog, and Aceptar
// changes them directly.
bool frmRegistrarCapasInventario::PrepararFormEsInventario(clsRenglonESInventario& renglones,
                                                           const QString& inventario, bool esEntrada) {
  renglones_ = &renglones;
  inventario_ = inventario;
  entrada_ = esEntrada;
  llenar();
  return true;
}

void frmRegistrarCapasInventario::llenar() {
  llenando_ = true;
  rpLote_->setRowCount(0);
  const QString moneda = AjustesCampos::regionales().sDefaultMascaraMoneda;
  for (qint32 i = 1; renglones_ && i <= renglones_->Renglones(); ++i) {
    const LineaMovimientoInventario& l = renglones_->Linea(i);
    if (!l.AplicaCapas) continue;
    const int f = rpLote_->rowCount();
    rpLote_->insertRow(f);
    rpLote_->setItem(f, kRenglon, celdaFija(QString::number(i)));
    rpLote_->setItem(f, kCodigo, celdaFija(l.idItem));
    rpLote_->setItem(f, kUnidad, celdaFija(l.idUnidad));
    rpLote_->setItem(f, kDescripcion, celdaFija(l.Descripcion));
    rpLote_->setItem(f, kCant, celdaFija(FormatoValores::formatear(l.Cant, moneda), true));
    rpLote_->setItem(f, kCosto, celdaFija(FormatoValores::formatear(l.CostoUnitario, moneda), true));
    // The stock without lots is no lot to offer: the cell waits for one.
    rpLote_->setItem(f, kLote, new QTableWidgetItem(CapasInventario::EsCapaPredeterminada(l.ItemCapaCodigo)
                                                        ? QString()
                                                        : l.ItemCapaCodigo));
    // Only an exit of a perishable item shows the date its line holds; on an entry the cell starts
    // blank.
    const bool conFecha = l.AplicaCapasPerecedero && !entrada_ && l.CapaVence.isValid();
    const QString vence = conFecha ? FormatoValores::formatear(l.CapaVence, mascaraFecha_) : QString();
    rpLote_->setItem(f, kVencimiento, new QTableWidgetItem(vence));
  }
  llenando_ = false;
}

// Has three outcomes: a valid date, a null QDate for blank text, and nullopt for text that cannot
// be read. celdaCambiada relies on the difference between the last two.
std::optional<QDate> frmRegistrarCapasInventario::LeerFecha(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return QDate();
  for (const char* f : {"d/M/yyyy", "d-M-yyyy", "d.M.yyyy", "yyyy-M-d", "d/M/yy", "d-M-yy"}) {
    QDate d = QDate::fromString(t, QString::fromLatin1(f));
    if (d.isValid()) {
      // Qt places two-digit years in the 1900s, so 14/3/26 is read as 1926 and moved to 2026,
      // while 14/3/75 stays in 1975.
      if (QByteArray(f).endsWith("/yy") || QByteArray(f).endsWith("-yy")) d = d.addYears(d.year() < 1950 ? 100 : 0);
      return d;
    }
  }
  // The short mask's form: day, month name and year ("14-mar-26").
  const QStringList partes = t.split(QRegularExpression(QStringLiteral("[-/ .]+")));
  if (partes.size() == 3) {
    bool okDia = false, okAnio = false;
    const int dia = partes[0].toInt(&okDia);
    int anio = partes[2].toInt(&okAnio);
    if (okDia && okAnio) {
      // Same pivot as above: 26 gives 2026 and 75 gives 1975.
      if (partes[2].size() <= 2) anio += anio < 50 ? 2000 : 1900;
      for (int m = 1; m <= 12; ++m) {
        const QString nombre = FormatoValores::nombreMes(m);
        // At least three letters are required, since a shorter prefix could fit several months. A
        // matching month with an impossible day, such as 31-feb-26, is rejected at once.
        if (nombre.startsWith(partes[1], Qt::CaseInsensitive) && partes[1].size() >= 3) {
          const QDate d(anio, m, dia);
          if (d.isValid()) return d;
          return std::nullopt;
        }
      }
    }
  }
  return std::nullopt;
}

// Rewrites what was typed in its normal form. The setText calls here fire itemChanged again, and
// llenando_ stops that from re-entering.
void frmRegistrarCapasInventario::celdaCambiada(QTableWidgetItem* celda) {
  if (llenando_ || !celda) return;
  llenando_ = true;
  if (celda->column() == kLote) {
    celda->setText(clsRenglonESInventario::NormalizarLote(celda->text()));
  } else if (celda->column() == kVencimiento) {
    const std::optional<QDate> d = LeerFecha(celda->text());
    if (!d) {
      QApplication::beep();
      celda->setText(QString());
    } else if (d->isValid()) {
      // Aceptar parses this displayed text again, so the mask must give a form that LeerFecha can
      // read.
      celda->setText(FormatoValores::formatear(*d, mascaraFecha_));
    }
  }
  llenando_ = false;
}

// Checks every lot before writing any line, so a missing one leaves the lines untouched. A blank
// date passes this first check.
void frmRegistrarCapasInventario::Aceptar() {
  for (int f = 0; f < rpLote_->rowCount(); ++f)
    if (clsRenglonESInventario::NormalizarLote(rpLote_->item(f, kLote)->text()).isEmpty()) {
      ServicioMensajes::MsgBox(QStringLiteral("Favor complete todos los renglones"), vb::OKOnly | vb::Exclamation,
                               QString());
      return;
    }
  // The second button, No, is the default, so pressing Enter by reflex does not confirm.
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea continuar?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2, QStringLiteral("Confirmar")) != vb::Yes)
    return;
  for (int f = 0; f < rpLote_->rowCount(); ++f) {
    const qint32 renglon = rpLote_->item(f, kRenglon)->text().toInt();
    // Blank and unreadable text both reach the line as a null date.
    const QDate vence = LeerFecha(rpLote_->item(f, kVencimiento)->text()).value_or(QDate());
    renglones_->GuardarRenglonCapa(entrada_, renglon, rpLote_->item(f, kLote)->text(), vence, inventario_);
  }
  // Judged only after all rows are written, because duplicates can be seen only across the whole
  // set.
  if (renglones_->CapasDisponiblesOK()) {
    SeAcepto = true;
    hide();
    done(QDialog::Accepted);
    return;
  }
  // Rebuilds the rows from the lines, so the user goes on from what they now hold.
  llenar();
  ServicioMensajes::MsgBox(QStringLiteral("Algunos renglones tiene lotes duplicados o sin fecha de vencimiento"),
                           vb::OKOnly | vb::Exclamation, QString());
}

void frmRegistrarCapasInventario::Cancelar() {
  SeAcepto = false;
  done(QDialog::Rejected);
}

// The handler captures the dueno pointer, so that widget must still exist whenever the lines call
// it.
void frmRegistrarCapasInventario::Instalar(clsRenglonESInventario& renglones, QWidget* dueno) {
  renglones.EstablecerVentanaCapas([dueno](clsRenglonESInventario& r, const QString& inv, bool entrada) {
    frmRegistrarCapasInventario f(dueno);
    if (!f.PrepararFormEsInventario(r, inv, entrada)) return false;
    // Blocks until the dialog ends, so the lines passed by reference stay valid for as long as it
    // uses them.
    f.exec();
    return f.SeAcepto;
  });
}
