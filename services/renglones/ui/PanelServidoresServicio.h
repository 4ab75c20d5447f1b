#pragma once
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include "stock/typeDatosDepartamento.h"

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
  QStringList Servidores() const;
  QStringList Roles() const;
  qint32 NumeroAsignados() const;
  void EnfocarDisponibles();

 signals:
  // "<<" pressed: the editor prepares the servers again (and its options).
  void QuitarTodosPedido();
};
