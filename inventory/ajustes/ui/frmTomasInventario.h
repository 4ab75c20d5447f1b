#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "ajustes/ClaveToma.h"
#include "ajustes/TomasInventario.h"
#include "numeros/Monto.h"
#include "stock/ConsultasInventario.h"

class IServicioReportes;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class ServiciosLecturaConteo;
class clsDB;

// "Tomas Parciales Inventario": what was physically counted, per counting
// area, before an adjustment is built from it. Counts come by hand (item,
// warehouse among the user's, quantity above zero), from a count sheet,
// from a data collector's file and from the zero area "CEROS" (every stock
// row nobody counted, with count 0). Every count is added by the store in
// one statement, so stations counting at once never lose one; loads add,
// never delete. Emptying an area is its own action, asked, with right
// 20057. The adjustment window opens it modally (exec); closing hides it.
class frmTomasInventario : public QDialog {
  Q_OBJECT

 public:
  // The count sheet's two actions, installed by the sheet class.
  struct AccionesHoja {
    // Opens the count template for the counters to fill in; false when it
    // was not opened (the reason already told).
    std::function<bool(QWidget* dueno)> mostrar;
    // Loads the sheet file into the area, for the warehouse, lot "DEF";
    // true when its counts were stored (the outcome already told).
    std::function<bool(QWidget* dueno, const QString& ruta, const QString& area, const QString& deposito)> cargar;

    // Both through the count sheet class, on that database, inventory and
    // user (the template written and opened; the file read, checked and
    // added, its progress in the owner's caption). The right's check and
    // the opener of the written template: unset, the class's own.
    static AccionesHoja DeLaHojaDeConteo(clsDB* db, const QString& inventario, const QString& usuario,
                                         TomasInventario::Verificar verificar = {},
                                         std::function<bool(const QString& ruta)> abrir = {});
  };

  // What the window takes from the rest of the program. DeLaAplicacion
  // fills it from the program's services; tests build their own. Anything
  // left unset counts as not installed: the window says so when asked.
  struct Entorno {
    clsDB* db = nullptr;
    QString inventario = QStringLiteral("DEF");
    // The logged-in user: his warehouse rights limit the warehouses.
    QString usuario;
    QString tituloPrograma = QStringLiteral("Velmora");
    // The user's rights, read silently.
    std::function<bool(qint32 permiso)> permiso;
    // Space in the item box: the item search over the query given; the
    // code chosen, empty when none.
    std::function<QString(QWidget* dueno, const QString& sql)> buscarItem;
    // The unit among several allowed for adjustments; unset: the shared
    // pick list.
    ConsultasInventario::ElegirPresentacion elegirUnidad;
    // The pick-one list over a query (key, text); false when cancelled,
    // true with the key chosen (empty with nothing to choose).
    std::function<bool(QWidget* dueno, const QString& pregunta, const QString& sql, QString& clave)> elegirElemento;
    // The choice between alternatives: 1 based, 0 when cancelled.
    std::function<qint32(const QString& titulo, const QStringList& opciones)> elegirOpcion;
    // The sheet file to load; empty when none was chosen.
    std::function<QString(QWidget* dueno)> elegirArchivoHoja;
    AccionesHoja hoja;
    // Null: the program's services.
    std::shared_ptr<ServiciosLecturaConteo> lector;
    std::shared_ptr<IServicioReportes> reportes;

    static Entorno DeLaAplicacion();
  };

  static constexpr qint16 kReporteTomas = 61;

  // From the program's services.
  explicit frmTomasInventario(QWidget* parent = nullptr);
  explicit frmTomasInventario(Entorno entorno, QWidget* parent = nullptr);
  ~frmTomasInventario() override;

  // Shows the window modally over dueno and returns when it is closed.
  static void Mostrar(QWidget* dueno);

  static QString Titulo() { return QStringLiteral("Tomas Parciales Inventario"); }
  static QString TextoNumeroInvalido() {
    return QStringLiteral("Debe introducir un número válido, sin dejar la casilla en blanco.");
  }

  // --- State, for the caller and the tests.
  QString Area() const { return area_; }
  QString Deposito() const;
  QString Unidad() const { return unidad_; }
  QString Capa() const { return capa_; }
  Monto TotalPiezas() const { return total_; }

  // --- Operations (the buttons and keys run them).
  // Normalises the typed area, selects it and shows its counts.
  void EstablecerArea(const QString& texto);
  // Checks the typed item and asks its unit; false when it cannot be counted.
  bool ValidarItem();
  // The hand entry: the item of the box, the area, the warehouse, the
  // quantity of the box (a whole number above zero).
  bool AgregarConteo();
  void Quitar();
  void IncluirCeros();
  void VaciarArea();
  void CargarExterna();
  void CargarDesdeDispositivo();
  void AbrirHojaConteo(bool mostrar);
  void Imprimir();
  void LlenarCombos();

  // --- Controls, for the tests.
  QComboBox* cmbModulo() const { return cmbModulo_; }
  QComboBox* cmbDeposito() const { return cmbDeposito_; }
  QComboBox* cmbItem() const { return cmbItem_; }
  QLineEdit* txtCantidad() const { return txtCantidad_; }
  QFrame* pbPanelIngresar() const { return panel_; }
  QTreeWidget* rpConteo() const { return rejilla_; }
  QLabel* lblTotalPiezas() const { return lblTotal_; }
  QLabel* lblArticulos() const { return lblArticulos_; }
  QPushButton* bAgregar() const { return bAgregar_; }
  QPushButton* bQuitar() const { return bQuitar_; }
  QPushButton* bImprimir() const { return bImprimir_; }
  QPushButton* bCargar() const { return bCargar_; }
  QPushButton* bCeros() const { return bCeros_; }
  QPushButton* bVaciar() const { return bVaciar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

  // Grid columns.
  enum Columna { ColArea, ColItem, ColDescripcion, ColUnidad, ColLote, ColDeposito, ColFisica, ColTeorica };

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyReleaseEvent(QKeyEvent* evento) override;

 private:
  void construir();
  void llenarAreas();
  void llenarLista(const std::optional<ClaveToma>& seleccionar = std::nullopt);
  void mostrarTotal();
  void limpiarEntrada();
  void buscarItem();
  // The count typed in the quantity box, in the program's number format.
  std::optional<Monto> cantidadEscrita() const;
  bool salirDeCantidad();
  void avisar(const QString& texto, const QString& titulo = {}) const;
  bool elegir(const QString& pregunta, const QString& sql, QString& clave);
  qint32 opcion(const QString& titulo, const QStringList& opciones) const;
  std::unique_ptr<TomasInventario> tomas() const;
  static QString cantidadVista(const Monto& m);

  Entorno e_;
  QString area_;
  QString unidad_;
  QString capa_ = QStringLiteral("DEF");
  QString itemValidado_;
  Monto total_{0};

  QComboBox* cmbModulo_ = nullptr;
  QComboBox* cmbDeposito_ = nullptr;
  QComboBox* cmbItem_ = nullptr;
  QLineEdit* txtCantidad_ = nullptr;
  QFrame* panel_ = nullptr;
  QTreeWidget* rejilla_ = nullptr;
  QLabel* lblTotal_ = nullptr;
  QLabel* lblArticulos_ = nullptr;
  QPushButton* bAgregar_ = nullptr;
  QPushButton* bQuitar_ = nullptr;
  QPushButton* bImprimir_ = nullptr;
  QPushButton* bCargar_ = nullptr;
  QPushButton* bCeros_ = nullptr;
  QPushButton* bVaciar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
