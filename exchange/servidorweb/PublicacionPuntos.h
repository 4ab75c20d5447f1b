#pragma once
#include <QString>
#include <QStringList>

class clsDB;

// Publishing to the web-shop server's points: which points receive the
// changes of one item (ItemModificadoPunto) and which price lists a point may
// see, with its preferred one (ListaDePreciosPuntos, Puntos). The window
// frmVWEBSelectorPuntos shows what the two Preparar functions read and hands
// the user's marks to the two Aplicar functions, each of which writes in one
// transaction: everything or nothing.
class PublicacionPuntos {
 public:
  // What item mode shows: every point, the points already publishing the
  // item and the item's description.
  struct DatosItem {
    QStringList puntos;
    QStringList marcados;
    QString descripcion;
  };
  // What price-list mode shows: every list, the lists a preferred list may
  // be (no virtual ones), the point's lists and its preferred list (empty
  // for none).
  struct DatosPunto {
    QStringList listas;
    QStringList preferibles;
    QStringList marcadas;
    QString preferida;
  };

  // False when a query failed or the item is missing or has no description.
  static bool PrepararItem(clsDB& db, const QString& idItem, DatosItem& datos);
  // False when a query failed; a failed read of the preferred list leaves it
  // empty.
  static bool PrepararPuntoListadePrecios(clsDB& db, const QString& idPunto, DatosPunto& datos);

  // The item's rows replaced by one per point given, in that order, written
  // by the user. No point takes the item off every point. False (nothing
  // changed) when a statement or the commit failed.
  static bool AplicarPuntosItem(clsDB& db, const QString& idItem, const QStringList& puntos,
                                const QString& usuario);
  // The point's lists replaced by those given and its preferred list set
  // (NULL when empty). False (nothing changed) when a statement or the
  // commit failed.
  static bool AplicarListasPunto(clsDB& db, const QString& idPunto, const QStringList& listas,
                                 const QString& preferida);

  // The check before the lists are written: false with no list marked;
  // otherwise a preferred list not marked yet is added to the marks in the
  // order of todas.
  static bool ValidarListas(const QStringList& todas, QStringList& marcadas, const QString& preferida);

  static QString TituloItem() { return QStringLiteral("Publicar cambios en puntos VelmoraWeb"); }
  static QString TextoItem(const QString& idItem, const QString& descripcion);
  static QString TituloPunto(const QString& idPunto);
  static QString TextoPunto(const QString& idPunto);
  static QString TextoPreferida(const QString& idPunto);
  static QString TextoNinguna() { return QStringLiteral("(Ninguna)"); }
  static QString TextoExito() { return QStringLiteral("Cambios aplicados con éxito"); }
  static QString TextoSinListas();
  static QString TituloValidacion() { return QStringLiteral("Error de validación"); }
};
