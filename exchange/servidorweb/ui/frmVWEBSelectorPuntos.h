#pragma once
#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class clsDB;

// The small modal window that publishes to the web-shop server's points. In
// item mode (PrepararItem) the user marks the points that receive the
// changes of one item; in price-list mode (PrepararPuntoListadePrecios) the
// price lists a point may see and its preferred list. Accept writes the
// marks in one transaction (PublicacionPuntos) and closes the window; a
// failed write keeps it open with the user's marks. Cancel writes nothing.
class frmVWEBSelectorPuntos : public QDialog {
  Q_OBJECT

 public:
  static constexpr qint32 kFichaListasPrecios = 30;

  explicit frmVWEBSelectorPuntos(clsDB& db, QWidget* parent = nullptr);
  ~frmVWEBSelectorPuntos() override;

  bool TienePuntos() const;
  // True (from the start): a successful apply closes without its message.
  bool NoAvisar() const { return noAvisar_; }
  void NoAvisar(bool v) { noAvisar_ = v; }
  // True when the window is ready to be shown.
  bool PrepararItem(const QString& idItem);
  bool PrepararPuntoListadePrecios(const QString& idPunto);

  QListWidget* li() const { return li_; }
  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QComboBox* cmbSel() const { return cmbSel_; }
  QPushButton* bListaP() const { return bListaP_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  // True once an apply was kept.
  bool Aplicado() const { return aplicado_; }

  // What the callers do: the window created, NoAvisar set, prepared and shown
  // modally only when prepared, on the application's database. True when
  // shown.
  static bool PublicarItem(const QString& idItem, QWidget* dueno);
  static bool AsignarListasPunto(const QString& idPunto, QWidget* dueno);

 private:
  enum class Modo { Item, ListaPrecios };

  void llenarLista(const QStringList& entradas, const QStringList& marcadas);
  QStringList marcadas() const;
  bool ValidarSeleccion();
  void AplicarPuntosItem();
  void AplicarListasPunto();
  void terminar();
  void bAceptar_Click();
  void bListaP_Click();

  clsDB& db_;
  Modo modo_ = Modo::Item;
  QString codigo_;
  bool preparado_ = false;
  bool noAvisar_ = true;
  bool aplicado_ = false;
  QListWidget* li_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QComboBox* cmbSel_ = nullptr;
  QPushButton* bListaP_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
