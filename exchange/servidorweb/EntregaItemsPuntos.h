#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class clsDB;

// The items pending delivery to one point of the web-shop server
// (ItemModificadoPunto): what the window frmVWEBEntregaItems lists, and the
// marks it writes (delivered, pending again, removed, included). Each write
// of the window runs in one transaction.
class EntregaItemsPuntos {
 public:
  // The status filter, in the order of its combo.
  enum class Filtro { Todo, Pendiente, Entregado };
  enum class Accion { MarcarEntregado, MarcarPendiente, Quitar };

  struct Fila {
    QString idItem;
    QString descripcion;
    QString marca;
    QString departamento;
    bool pendiente = false;
    // ModificadoFecha, else FechaCreacion.
    QDateTime guardado;
    // Only for a delivered row; invalid when it has no date.
    QDateTime entrega;
  };

  // The codes of every point; false when the query failed.
  static bool Puntos(clsDB& db, QStringList& puntos);
  // The point's rows under the filter, as the database returns them; false
  // (no rows) when the query failed.
  static bool Filas(clsDB& db, const QString& idPunto, Filtro filtro, QList<Fila>& filas);
  // The statement of the action, its "?" the point and the item.
  static QString Sentencia(clsDB& db, Accion accion);
  // The action on each item of the point, in one transaction; false (nothing
  // changed) when a statement or the commit failed.
  static bool Aplicar(clsDB& db, Accion accion, const QString& idPunto, const QStringList& items);
  // A pending row of the item for the point; false when it could not be
  // written (it is on the point's list already, or the database refused).
  static bool Incluir(clsDB& db, const QString& idPunto, const QString& idItem);

  static QStringList TextosFiltro();
  static QString Pregunta(Accion accion);
  static QString TextoEstado(int entregados, int pendientes);
  static QString TextoAyuda(const QString& idPunto);
  static QString TextoPendiente() { return QStringLiteral("Pendiente"); }
  static QString TextoEntregado() { return QStringLiteral("Entregado"); }
  static QString TextoSinMarcados();
  static QString TextoNoIncluido() {
    return QStringLiteral("No se pudo incluir Item. Verifique que ya no se encuentre incluido");
  }
  // The date-and-time mask of the program's common functions.
  static QString MascaraFecha();
};
