#pragma once
#include <QString>
#include <QStringList>

// The fixed HTML letter every message of the e-mail window is wrapped in:
// a greeting header, the caller's paragraphs, the user's note (escaped) and
// a footer with the company's name, address and telephones.
class CartaCorreo {
 public:
  struct Compania {
    QString nombre;
    QString direccion;
    QString telefonos;
  };

  static QString Encabezado();
  // The footer with the company's texts put in as they are.
  static QString Pie(const Compania& c);
  // "<" and then ">" replaced by their entities; nothing else.
  static QString EscaparHTML(const QString& texto);
  // Header, paragraphs, the note (trimmed, escaped, in its own paragraph
  // when not empty) and footer.
  static QString Componer(const QStringList& parrafos, const QString& nota, const QString& pie);

  // The company of the current session (name with the branch).
  static Compania CompaniaActual();

  static QString DireccionLectorPDF();
};
