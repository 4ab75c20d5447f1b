/*
 * Lists the received lines with their label choice and lets a double click change it.
 * Local_PrepararForm has to come first, as it stores the lines and the label engine the other
 * methods work on. A double click then runs through CambiarRenglon, which asks, hands the answer
 * to the engine and repaints that one row. Choices take effect as they are made, so accepting the
 * dialog has nothing left to apply.
 */
#include "mercancia/ui/frmConfirmarImpresionEtiquetasLote.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "mercancia/EtiquetasLoteMercancia.h"
#include "mercancia/clsRenglonESInventario.h"
#include "ui/DialogoOpciones.h"

namespace {
int px(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }
}  // namespace

frmConfirmarImpresionEtiquetasLote::frmConfirmarImpresionEtiquetasLote(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmConfirmarImpresionEtiquetasLote"));
  setWindowTitle(QStringLiteral("Seleccionar etiquetas a imprimir"));
  auto* raiz = new QVBoxLayout(this);
  auto* texto = new QLabel(QStringLiteral("Haga doble clic sobre el renglón que necesite cambiar:"));
  texto->setObjectName(QStringLiteral("Label1"));
  raiz->addWidget(texto);
  lista_ = new QTreeWidget;
  lista_->setObjectName(QStringLiteral("lvVenta"));
  lista_->setRootIsDecorated(false);
  lista_->setUniformRowHeights(true);
  lista_->setHeaderLabels({QStringLiteral("Artículo:"), QStringLiteral("Descripción:"), QStringLiteral("Unidad"),
                           QStringLiteral("Etiquetas"), QStringLiteral("Imprimir?")});
  const double anchos[] = {1950.236, 4935.118, 1124.221, 1140.095, 1530.142};
  for (int i = 0; i < 5; ++i) lista_->setColumnWidth(i, px(anchos[i]));
  raiz->addWidget(lista_, 1);
  auto* fila = new QHBoxLayout;
  fila->addStretch(1);
  continuar_ = new QPushButton(QStringLiteral("Continuar"));
  continuar_->setObjectName(QStringLiteral("Command1"));
  fila->addWidget(continuar_);
  raiz->addLayout(fila);
  connect(continuar_, &QPushButton::clicked, this, &QDialog::accept);
  // The column is ignored, so a double click on any cell changes the row's line.
  connect(lista_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* f, int) { CambiarRenglon(f); });
  // The five columns add up to 712 pixels, which makes the window 752 wide.
  resize(px(1950.236 + 4935.118 + 1124.221 + 1140.095 + 1530.142) + 40, 360);
}

frmConfirmarImpresionEtiquetasLote::~frmConfirmarImpresionEtiquetasLote() = default;

void frmConfirmarImpresionEtiquetasLote::Local_PrepararForm(clsRenglonESInventario& lineas,
                                                            EtiquetasLoteMercancia& etiquetas) {
  // Only the addresses are kept: both objects stay the caller's, must outlive the use of this
  // dialog, and the lines are changed in place.
  lineas_ = &lineas;
  etiquetas_ = &etiquetas;
  lista_->clear();
  QTreeWidgetItem* ultima = nullptr;
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    ultima = new QTreeWidgetItem(lista_);
    // The row remembers its line number behind an underscore; CambiarRenglon reads it back from
    // here.
    ultima->setData(0, Qt::UserRole, QStringLiteral("_") + QString::number(i));
    pintar(i, ultima);
  }
  if (ultima) lista_->setCurrentItem(ultima);
}

void frmConfirmarImpresionEtiquetasLote::pintar(qint32 renglon, QTreeWidgetItem* fila) {
  const LineaMovimientoInventario& l = lineas_->Linea(renglon);
  QString descripcion = l.Descripcion;
  // The pattern's text is added only when there is one, which avoids a trailing space.
  if (!l.DescripcionPatron.isEmpty()) descripcion += QLatin1Char(' ') + l.DescripcionPatron;
  fila->setText(0, l.idItem);
  fila->setText(1, descripcion);
  fila->setText(2, l.idUnidad);
  fila->setText(3, l.Cant.aTextoLocal());
  fila->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
  fila->setText(4, EtiquetasLoteMercancia::TextoEleccion(l.ImprimirEtiqueta));
}

void frmConfirmarImpresionEtiquetasLote::CambiarRenglon(QTreeWidgetItem* fila) {
  // Before Local_PrepararForm has run there is nothing to change, so the click is ignored.
  if (!fila || !lineas_ || !etiquetas_) return;
  // Dropping the first character turns "_7" into 7. Text without a number converts to 0, which the
  // range test below rejects.
  const qint32 renglon = fila->data(0, Qt::UserRole).toString().mid(1).toInt();
  if (renglon < 1 || renglon > lineas_->Renglones()) return;
  const QStringList opciones{QStringLiteral("Imprimir todas"), QStringLiteral("Imprimir solo una"),
                             QStringLiteral("No imprimir")};
  const QString titulo = QStringLiteral("Cambiar Renglón");
  // The first option is preselected whatever the line's present choice is. A function set with
  // EstablecerElegirOpcion takes the place of the prompt; both must answer with the option's
  // position from 1.
  const qint32 r = elegir_ ? elegir_(titulo, opciones, 1)
                           : DialogoOpciones::PromptOpciones(false, 3, 1, titulo, opciones[0], opciones[1], opciones[2]);
  qint32 eleccion;
  switch (r) {
    case 1:
      eleccion = LineaMovimientoInventario::kEtiquetaTodas;
      break;
    case 2:
      eleccion = LineaMovimientoInventario::kEtiquetaSoloUna;
      break;
    case 3:
      eleccion = LineaMovimientoInventario::kEtiquetaNinguna;
      break;
    // No choice, or any number outside 1 to 3, leaves the line and its row untouched.
    default:
      return;
  }
  // The change comes before the repaint because pintar reads the choice from the line itself.
  etiquetas_->CambiarImpresionEtiq(*lineas_, renglon, eleccion);
  pintar(renglon, fila);
  lista_->setCurrentItem(fila);
}
