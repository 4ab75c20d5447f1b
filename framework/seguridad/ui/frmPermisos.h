#pragma once
#include <QString>
#include <QStringList>

#include <functional>

#include "fichas/ui/FichaEstandar.h"

class clsDB;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;

// "Permisos asociados a los grupos": for one user group, one module and one
// group of points at a time, the module's permissions as a tree with check
// boxes, and the groups whose grants the group also holds. Saving rewrites
// the group's grants of that module and its delegations; the tools (export
// and import, optimising, listing, copying, the node menu) act on the same
// state. The administrators' group holds everything and is never written.
class frmPermisos : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 24;
  static constexpr qint32 kPermisoAbrir = 20051;  // the next number edits

  explicit frmPermisos(clsDB& db, QWidget* parent = nullptr);

  // The option prompt of the import mode and of the listing: the common
  // library's by default; tests answer it themselves.
  using ElegirOpcion = std::function<qint32(qint32 numero, qint32 predeterminada, const QString& titulo,
                                            const QStringList& opciones)>;
  void EstablecerElegirOpcion(ElegirOpcion f) { elegirOpcion_ = std::move(f); }

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  void bGuardar_Click() override;

  // --- What the buttons do once a file or a choice is made (the dialogs
  // only ask for the path).
  bool ExportarA(const QString& ruta);
  void ImportarDe(const QString& ruta);
  void bOptimizar_Click();
  void bInforme_Click();
  void bCopiarDesde_Click();
  void bAgregarGrupoDelegado_Click();
  void bQuitarGrupoDelegado_Click();
  void QuitarPermisoEnTodos(QTreeWidgetItem* nodo);
  void MostrarGruposConPermiso(QTreeWidgetItem* nodo);
  void CambioDeModulo();

  QString ModuloActual() const;
  bool Modificado() const { return modificado_; }
  QTreeWidget* tvPermisos() const { return arbol_; }
  QTabBar* TabStrip1() const { return pestanas_; }
  QListWidget* lGruposDelegados() const { return delegados_; }
  QCheckBox* chkAsignado() const { return asignado_; }

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override { return false; }

 private:
  bool cargarModulos();
  bool cargarArbol(const QString& grupo, const QString& modulo);
  bool marcar(const QString& grupo, const QString& modulo, const QString& puntos);
  void propagarMarca(QTreeWidgetItem* nodo, bool marcado);
  void cargarGruposDelegados();
  void actualizarPertenencia();
  void actualizarBotonQuitar();
  QString tituloGrupo() const;
  QString grupoActual() const;
  bool esAdministradores() const;
  QString nombreProducto() const;
  void bExportar_Click();
  void bImportar_Click();
  void menuNodo(const QPoint& punto);
  static qint32 numeroDe(const QTreeWidgetItem* nodo);

  qint32 elegir(qint32 numero, qint32 predeterminada, const QString& titulo, const QStringList& opciones);

  clsDB& db_;
  ElegirOpcion elegirOpcion_;
  QLineEdit* descripcion_ = nullptr;
  QComboBox* grupoCliente_ = nullptr;
  QLabel* lblGrupoCliente_ = nullptr;
  QCheckBox* asignado_ = nullptr;
  QTabBar* pestanas_ = nullptr;
  QTreeWidget* arbol_ = nullptr;
  QLabel* lblDescripcion_ = nullptr;
  QLabel* tituloDelegados_ = nullptr;
  QListWidget* delegados_ = nullptr;
  QPushButton* agregarDelegado_ = nullptr;
  QPushButton* quitarDelegado_ = nullptr;
  QPushButton* optimizar_ = nullptr;
  QPushButton* copiarDesde_ = nullptr;
  QPushButton* informe_ = nullptr;
  QPushButton* exportar_ = nullptr;
  QPushButton* importar_ = nullptr;

  QString modulo_;
  QString puntos_ = QStringLiteral("DEF");
  bool modificado_ = false;
  bool cargando_ = false;      // ticks set by the program are not the user's
  bool refrescando_ = false;   // the membership box is being set
  bool servidorWeb_ = false;
};
