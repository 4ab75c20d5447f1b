#include "json/ValorJSON.h"

#include <QLocale>

#include "json/ObjetoJSON.h"

ValorJSON ValorJSON::Nulo() {
  ValorJSON v;
  v.tipo_ = Tipo::Nulo;
  return v;
}

ValorJSON ValorJSON::Logico(bool valor) {
  ValorJSON v;
  v.tipo_ = Tipo::Logico;
  v.logico_ = valor;
  return v;
}

ValorJSON ValorJSON::Numero(double valor) {
  ValorJSON v;
  v.tipo_ = Tipo::Numero;
  v.numero_ = valor;
  return v;
}

ValorJSON ValorJSON::Texto(const QString& valor) {
  ValorJSON v;
  v.tipo_ = Tipo::Texto;
  v.texto_ = valor;
  return v;
}

ValorJSON ValorJSON::Lista(std::shared_ptr<const ListaJSON> lista) {
  ValorJSON v;
  v.tipo_ = Tipo::Lista;
  v.lista_ = std::move(lista);
  return v;
}

ValorJSON ValorJSON::Objeto(std::shared_ptr<const ObjetoJSON> objeto) {
  ValorJSON v;
  v.tipo_ = Tipo::Objeto;
  v.objeto_ = std::move(objeto);
  return v;
}

ValorJSON ValorJSON::operator[](const QString& clave) const {
  return objeto_ ? objeto_->Item(clave) : ValorJSON();
}

QString ValorJSON::comoTexto(bool* ok) const {
  if (ok) *ok = true;
  switch (tipo_) {
    case Tipo::Texto:
      return texto_;
    case Tipo::Numero:
      return QLocale::c().toString(numero_, 'g', QLocale::FloatingPointShortest);
    case Tipo::Logico:
      return logico_ ? QStringLiteral("True") : QStringLiteral("False");
    case Tipo::Vacio:
    case Tipo::Nulo:
      return {};
    case Tipo::Lista:
    case Tipo::Objeto:
      break;
  }
  if (ok) *ok = false;
  return {};
}
