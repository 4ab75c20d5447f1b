#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class ContextoConsultaBusqueda;

// The standard look-up query of each card number. The part of the program
// that owns a card's table registers its query at start-up, so the
// registry never holds another part's SQL; a card without one has no
// look-up. The queries are written for the search window: the record key
// first, the key again captioned, the display columns, the card's own
// conditions and, when something was typed, the search condition.
class RegistroConsultasBusqueda {
 public:
  // The card's query for the request in the context, empty when it has
  // none for it; it may set the request's column format.
  using Constructor = std::function<QString(const ContextoConsultaBusqueda& contexto)>;

  // Replaces the query of a card number; false (nothing registered) for a
  // number outside the cards' range or an empty constructor.
  static bool Registrar(qint32 Ficha, Constructor constructor);
  static void Quitar(qint32 Ficha);
  static void QuitarTodas();
  static bool Registrada(qint32 Ficha);

  // The query of the context's card, or empty when none is registered.
  static QString Construir(const ContextoConsultaBusqueda& contexto);
};
