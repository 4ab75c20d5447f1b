#pragma once
#include <QString>
#include <QtGlobal>

class QTreeWidget;
class QTreeWidgetItem;
class clsRenglonCuenta;

// Paints a movement list into a list view: one item per line, its text
// the movement's key and its key ("_" and the line's position) in the
// item's data; each value goes to the column its position names (0 or
// less leaves it out).
class PintorRenglonesCuenta {
 public:
  struct Posiciones {
    int Fecha = -1;
    int Vencimiento = -1;
    int TipoOrigen = -1;
    int Cancelado = -1;  // the open amount, negated
    int Debe = -1;
    int Haber = -1;
    int Retenido = -1;
    int RetenidoIVA = -1;
    int Doc1 = -1;
    int Doc2 = -1;
    int Doc3 = -1;
    int ProntoPago = -1;
  };
  // The columns of the statement window's lists.
  static Posiciones DelEstadoDeCuenta();

  // borrar: the list is cleared and every line painted; otherwise id < 1
  // adds the last line and id >= 1 repaints line id's item. The item of
  // the last line painted (or of line id) ends selected and in view.
  static void PintarLV(QTreeWidget* lv, const clsRenglonCuenta& lista, const Posiciones& p, bool borrar,
                       qint32 id, const QString& mascaraFechaCorta = QStringLiteral("dd-mmm-yy"));

  static QString Clave(const QTreeWidgetItem* item);
  static QTreeWidgetItem* ItemDeClave(QTreeWidget* lv, const QString& clave);
  static constexpr int kRolClave = 0x0100 + 7;  // Qt::UserRole + 7
};
