#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class EtiquetasLoteMercancia;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class clsRenglonESInventario;

// "Seleccionar etiquetas a imprimir": the label choice of each received
// line, changed by a double click; each change is stored at once as the
// default of the line's unit. "Continuar", or closing the window, goes on
// with the choices as they are.
class frmConfirmarImpresionEtiquetasLote : public QDialog {
  Q_OBJECT

 public:
  // How the user picks one of the options (title, options, the 1-based one
  // preselected); 0 for none. Unset: the program's option prompt.
  using ElegirOpcion = std::function<qint32(const QString& titulo, const QStringList& opciones, qint32 pre)>;

  explicit frmConfirmarImpresionEtiquetasLote(QWidget* parent = nullptr);
  ~frmConfirmarImpresionEtiquetasLote() override;

  void EstablecerElegirOpcion(ElegirOpcion e) { elegir_ = std::move(e); }
  // Keeps the lines and paints all of them; the last one is selected.
  void Local_PrepararForm(clsRenglonESInventario& lineas, EtiquetasLoteMercancia& etiquetas);
  // The double click on a row: asks and changes that line's choice.
  void CambiarRenglon(QTreeWidgetItem* fila);

  QTreeWidget* lvVenta() const { return lista_; }
  QPushButton* Command1() const { return continuar_; }

 private:
  void pintar(qint32 renglon, QTreeWidgetItem* fila);

  QTreeWidget* lista_ = nullptr;
  QPushButton* continuar_ = nullptr;
  ElegirOpcion elegir_;
  clsRenglonESInventario* lineas_ = nullptr;
  EtiquetasLoteMercancia* etiquetas_ = nullptr;
};
