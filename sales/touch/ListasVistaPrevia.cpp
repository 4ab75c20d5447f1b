/*
 * Picks the price lists a previewed button may use and words the notice shown about them. The
 * first rule that applies decides, and an empty result means no price will be found.
 */
#include "ListasVistaPrevia.h"

#include <QSqlQuery>

#include "clsDB.h"
#include "clsSentenciaPreparada.h"

QStringList ListasVistaPrevia::Elegir(clsDB& db, const QString& idItem, const QString& listaBoton) const {
  if (!Preferida.isEmpty()) {
    bool hay = false;
    db.SentenciaReutilizable(db.Sintaxis().LimitarRegistrosSQL(
                                 1, QStringLiteral("SELECT idItem FROM Precios WHERE idItem = ? AND idLista = ? AND "
                                                   "Inv = ?")))
        .Recorrer({idItem, Preferida, Inventario}, [&hay](const QSqlQuery&) { hay = true; });
    if (hay) return {Preferida};
  }
  if (!listaBoton.isEmpty()) {
    // Case is ignored but the button's spelling is returned: with ListasPunto {A, B}, "b" gives
    // {"b"} and "C" gives an empty list.
    for (const QString& l : ListasPunto)
      if (l.compare(listaBoton, Qt::CaseInsensitive) == 0) return {listaBoton};
    return {};
  }
  return ListasPunto;
}

QString ListasVistaPrevia::Aviso(const QString& idItem, const QStringList& listas) {
  return QStringLiteral("Item seleccionado: ") + idItem + QStringLiteral("\n\nSe buscará precio en lista(s): ") +
         (listas.isEmpty() ? QStringLiteral("(ninguna)") : listas.join(QStringLiteral(", ")));
}
