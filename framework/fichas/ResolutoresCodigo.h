#pragma once
#include <QString>

#include <memory>

class IResolutorCodigo;

// The code resolvers of the cards, by the cards' code column ("idItem" for
// every card whose key is an item code). The code box of a card asks here;
// a column nobody registered is a plain key, normalised and cut to length.
class ResolutoresCodigo {
 public:
  // Replaces the resolver of a column; an empty column or resolver registers nothing.
  static bool Registrar(const QString& campoClave, std::shared_ptr<IResolutorCodigo> resolutor);
  static void Quitar(const QString& campoClave);
  static void QuitarTodos();
  // The resolver of the column (case does not matter), or null.
  static std::shared_ptr<IResolutorCodigo> Resolutor(const QString& campoClave);
};
