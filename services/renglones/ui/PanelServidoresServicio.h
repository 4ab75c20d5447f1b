#pragma once
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include "renglones/typeLineaServicio.h"
#include "stock/typeDatosDepartamento.h"

#include <QHash>

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class clsDB;

// The servers of a service line in its editor: the staff available, those
// assigned and the role of each, with the buttons that move them and the
// menu of the service's roles. A staff and role pair is assigned once, and
// no more servers than the service's department allows.
class PanelServidoresServicio : public QWidget {
  Q_OBJECT
 public:
  explicit PanelServidoresServicio(QWidget* parent = nullptr);
  ~PanelServidoresServicio() override;

  // Empties the assignment and lists the staff who may serve (only the
  // user's own when the user is bound to one: idPersonalUsuario).
  void PrepararServidores(clsDB& db, const typeDatosDepartamento& departamento, const QString& idPersonalUsuario);
  // The roles the item's department offers (all active ones when it has
  // none of its own).
  void CargarRoles(clsDB& db, const typeDatosDepartamento& departamento);
  qint32 NumeroRoles() const;
  // The item's default server with its default role; with a preset server,
  // that one, assigned only when the service has exactly one role.
  void AsignarServidorPredeterminado(clsDB& db, const QString& idItem, const QString& servidorPrecargado);
  // Selects a server among the available ones (not added when missing).
  void SeleccionarDisponible(const QString& idPersonal);
  // A loaded line's servers and roles, at the same positions.
  void CargarAsignados(const QStringList& servidores, const QStringList& roles);
  // Writes the assignment into the line: its servers and roles become
  // those of the lists, in order, whatever the line held before (a preset
  // line's servers are already in the lists).
  void EscribirServidores(typeLineaServicio& linea) const;
  QStringList Servidores() const;
  QStringList Roles() const;
  qint32 NumeroAsignados() const;
  void EnfocarDisponibles();

  // ">" (also a double click or Space on the available staff): the only
  // role at once, else the roles menu under the button.
  void AsignarSeleccionado();
  // "<" (also a double click or Space on the assigned ones).
  void QuitarSeleccionado();
  // A role of the menu chosen for the selected available server.
  void ElegirRol(qint32 indice);
  // False when that server already has that role.
  bool CombinacionDisponible(const QString& idPersonal, const QString& idRol) const;
  // With a role: the selected entry of `origen` is added to `destino` with
  // the role beside it in `roles`. Without: the selected entry of `origen`
  // and its role go. Nothing selected: a beep.
  void MoverServidor(QListWidget* origen, QListWidget* destino, QListWidget* roles, const QString& rol);

  QStringList RolesDisponibles() const { return roles_; }
  QListWidget* ListaServidores(int indice) const { return listas_[indice]; }
  QPushButton* frmMover(int indice) const { return mover_[indice]; }
  QMenu* mnuRoles() const { return menu_; }

  static QString TextoCombinacionAsignada(const QString& idPersonal, const QString& idRol);
  static QString TextoMaximoServidores();
  static QString TextoSinRoles();

 signals:
  // "<<" pressed: the editor prepares the servers again (and its options).
  void QuitarTodosPedido();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void sincronizarFila(QListWidget* desde, QListWidget* hacia);
  // The default server assigned only where a choice would be: a pair not
  // yet there and room for one more.
  void asignarSinAvisar(const QString& idRol);

  QListWidget* listas_[3] = {};
  QPushButton* mover_[3] = {};
  QLabel* disponible_ = nullptr;
  QLabel* asignado_ = nullptr;
  QMenu* menu_ = nullptr;
  QStringList roles_;
  qint32 maximoServidores_ = 1;
  bool sincronizando_ = false;
  // The staff's names by code, for the entries of the lists: each entry
  // shows its code and name and keeps the code as its data.
  QHash<QString, QString> nombres_;
  void agregarServidor(QListWidget* lista, const QString& idPersonal);
};
