#pragma once
#include <QString>
#include <QStringList>

// Launchers for the program's companions (the fiscal print queue among them)
// as freedesktop ".desktop" files. The file is written whole or not at all,
// and the command line is quoted per the Desktop Entry rules, so a target or
// an argument with blanks, quotes, "$" or "%" stays one literal argument and
// cannot change the command that is run.
class clsAtajo {
 public:
  // In the user's desktop folder ($VELMORA_HOME/desktop when set).
  bool CrearAtajoDesktop(const QString& RutaDestino, const QString& Argumentos, const QString& NombreAtajo) const;
  // In the user's applications menu folder ($VELMORA_HOME/applications when set).
  bool CrearAtajoAplicaciones(const QString& RutaDestino, const QString& Argumentos, const QString& NombreAtajo) const;
  // "<Carpeta>/<NombreAtajo>.desktop", replacing an earlier one. Argumentos is
  // a command-line text, split like a shell would (quotes group words).
  // False for an empty target, a name that is not a plain file name, a text
  // with line breaks or control characters, or a write that fails.
  bool CrearAtajoRuta(const QString& Carpeta, const QString& RutaDestino, const QString& Argumentos,
                      const QString& NombreAtajo) const;

  static QString CarpetaEscritorio();
  static QString CarpetaAplicaciones();

  // The file's text; empty when the inputs cannot make a safe launcher.
  static QString ContenidoAtajo(const QString& RutaDestino, const QString& Argumentos, const QString& NombreAtajo);
  // The Exec value (already escaped as a Desktop Entry string) for a program
  // and its arguments; empty when one of them holds a control character.
  static QString LineaExec(const QString& programa, const QStringList& argumentos);
};
