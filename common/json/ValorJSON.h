#pragma once
#include "ZelVuzazirExport.h"

#include <QString>
#include <memory>

class ObjetoJSON;
class ListaJSON;

// One value read by JSON::Analizar. Besides the six JSON forms there is the
// empty value: what an absent key gives, what a number cut by the end of the
// text gives, what a misspelt null gives. It is distinct from null and from
// an empty text. Containers are shared between copies and never change after
// reading.
class ZEL_VUZAZIR_EXPORT ValorJSON {
 public:
  enum class Tipo { Vacio, Nulo, Logico, Numero, Texto, Lista, Objeto };

  ValorJSON() = default;  // the empty value
  static ValorJSON Nulo();
  static ValorJSON Logico(bool valor);
  static ValorJSON Numero(double valor);
  static ValorJSON Texto(const QString& valor);
  static ValorJSON Lista(std::shared_ptr<const ListaJSON> lista);
  static ValorJSON Objeto(std::shared_ptr<const ObjetoJSON> objeto);

  Tipo tipo() const { return tipo_; }
  bool esVacio() const { return tipo_ == Tipo::Vacio; }
  bool esNulo() const { return tipo_ == Tipo::Nulo; }
  bool esLista() const { return tipo_ == Tipo::Lista; }
  bool esObjeto() const { return tipo_ == Tipo::Objeto; }

  // Each gives its form's value, or false / 0 / an empty text / nullptr for
  // a value of another form.
  bool logico() const { return tipo_ == Tipo::Logico && logico_; }
  double numero() const { return tipo_ == Tipo::Numero ? numero_ : 0.0; }
  QString texto() const { return tipo_ == Tipo::Texto ? texto_ : QString(); }
  const ListaJSON* lista() const { return lista_.get(); }
  const ObjetoJSON* objeto() const { return objeto_.get(); }

  // The member under clave of an object (the empty value for an absent key
  // or a value that is no object).
  ValorJSON operator[](const QString& clave) const;

  // The value as text: a text as it is, a number in its shortest decimal
  // form with "." whatever the locale, a boolean as "True" or "False", the
  // empty value and null as an empty text. False in *ok for a list or an
  // object.
  QString comoTexto(bool* ok = nullptr) const;

 private:
  Tipo tipo_ = Tipo::Vacio;
  bool logico_ = false;
  double numero_ = 0.0;
  QString texto_;
  std::shared_ptr<const ListaJSON> lista_;
  std::shared_ptr<const ObjetoJSON> objeto_;
};
