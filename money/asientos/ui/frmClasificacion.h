#pragma once
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

class CatalogoHechoEconomico;
class clsClasificacionContable;
class QCloseEvent;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// The economic-event picker: the offered types, the chosen type's subtypes
// most used first, and a new concept typed where the type and this
// installation allow it. Accepting raises the use count of the subtype
// picked. When it may not be cancelled, neither its Cancel button, Escape
// nor the title bar's close leave it.
class frmClasificacion : public QDialog {
  Q_OBJECT

 public:
  frmClasificacion(CatalogoHechoEconomico& catalogo, QWidget* parent = nullptr);

  // Whether this installation lets users add concepts at all.
  void PermitirAdiciones(bool v) { adicionesInstalacion_ = v; }
  void NoCancelar(bool v);
  // Offers one more type (a missing one is left out).
  void AgregarInfoTipo(const QString& CodigoTipo);
  // Lists the offered types; the current pair (or the only type and
  // subtype) preselected.
  void PrepararForm(const QString& tipoActual = {}, const QString& subtipoActual = {});
  // Some type is offered.
  bool HayTipos() const { return !tipos_.isEmpty(); }
  QString tipo() const;
  QString SubTipo() const;
  // Shows the prepared picker modally; the pair the user picked, or nothing.
  std::optional<std::pair<QString, QString>> Elegir();

  // Shows the picker for the field over its window and, when the user
  // picked, gives the field the pair; false keeps the field as it was.
  static bool MostrarVentana(clsClasificacionContable& campo, CatalogoHechoEconomico& catalogo,
                             const QStringList& Tipos, QWidget* padre, bool permitirAdiciones = true);

  QListWidget* listaTipos() const { return lstTipo_; }
  QListWidget* listaSubTipos() const { return lstSubTipo_; }
  QComboBox* cajaNuevo() const { return cboNuevo_; }
  QPushButton* botonAceptar() const { return cmdAceptar_; }
  QPushButton* botonCancelar() const { return cmdCancelar_; }

  static QString TextoFaltaSeleccion() { return QStringLiteral("Debe seleccionar un elemento en cada lista"); }
  static QString TextoConfirmarNuevo() { return QStringLiteral("Seguro desea agregar este nuevo concepto: "); }

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct SubTipoOfrecido {
    QString id;
    QString texto;
  };
  struct TipoOfrecido {
    QString id;
    QString texto;
    bool PermiteAdicionesUsuario = false;
    QList<SubTipoOfrecido> subtipos;
  };
  void alElegirTipo(int fila);
  void aceptar();
  bool adicionPermitida() const;

  CatalogoHechoEconomico& catalogo_;
  QList<TipoOfrecido> tipos_;
  bool adicionesInstalacion_ = true;
  bool noCancelar_ = false;
  bool aceptado_ = false;
  QString agregado_;
  QLabel* lblAgregar_ = nullptr;
  QListWidget* lstTipo_ = nullptr;
  QListWidget* lstSubTipo_ = nullptr;
  QComboBox* cboNuevo_ = nullptr;
  QPushButton* cmdAceptar_ = nullptr;
  QPushButton* cmdCancelar_ = nullptr;
};
