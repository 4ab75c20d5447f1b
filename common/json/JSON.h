#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

#include "json/ValorJSON.h"

// A lenient reader of JSON texts (the web shops' answers): single-quoted
// texts, unquoted keys, missing commas between members, parentheses and
// comments between tokens and anything after the top value are accepted. A
// malformed text is never refused outright: the reader notes a line in its
// log and gives back what it read. It only reads; there is no writer.
//
// Every call has its own state, so reads may run on any thread. Nesting is
// bounded: past kProfundidadMaxima open containers the read stops and gives
// back what it has.
class ZEL_VUZAZIR_EXPORT JSON {
 public:
  static constexpr int kProfundidadMaxima = 512;

  // The object or the array of the top value; the empty value when the text
  // opens (after blanks and comments) with neither "{" nor "[". When
  // registro is given it receives the read's log: one line ended by CR LF
  // per problem met, or exactly "Invalid JSON".
  static ValorJSON Analizar(const QString& texto, QString* registro = nullptr);

 private:
  struct Estado;
  // How a value read went: read; failed (a number that does not convert),
  // the container ends and notes the description; or a true, false or null
  // misspelt, already noted, with nothing consumed.
  enum class Lectura { Bien, Fallo, MalEscrito };

  static void SaltarBlancos(Estado& e);
  static Lectura LeerValor(Estado& e, ValorJSON& valor, QString& descripcion);
  static ValorJSON LeerObjeto(Estado& e);
  static ValorJSON LeerLista(Estado& e);
  static QString LeerClave(Estado& e);
  static QString LeerCadena(Estado& e);
  static Lectura LeerNumero(Estado& e, ValorJSON& valor, QString& descripcion);
  static Lectura LeerLogico(Estado& e, ValorJSON& valor);
  static Lectura LeerNulo(Estado& e, ValorJSON& valor);
};
