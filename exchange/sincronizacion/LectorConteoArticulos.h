#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

#include <pugixml.hpp>

class IOyenteConteo;
class clsDatosTransporteXML;

// Reads the lines of a count file (a transport file of the class
// "ConteoArticulos" whose section Conteos holds one element a count line,
// whatever its name, each with the elements Item, Deposito, Area, Unidad
// and Cuenta) and hands them one by one to a listener. A line that cannot
// be read, or that the listener refuses, ends the reading; the file counts
// as read only when every line was handed over and accepted.
class LectorConteoArticulos {
 public:
  static inline const QString kClase = QStringLiteral("ConteoArticulos");
  static inline const QString kSeccion = QStringLiteral("Conteos");
  static const QString kTextoVacio;
  static const QString kTextoSinElementos;

  // What the reading shows of itself: log lines, closed with " ...OK" or
  // " ...ERROR", and the progress bar. Each may be left unset.
  struct Avisos {
    std::function<void(const QString& texto)> log;
    std::function<void(bool ok)> logOK;
    std::function<void(qint32 minimo, qint32 maximo)> barra;
    std::function<void(qint32 valor)> avanzar;
  };

  explicit LectorConteoArticulos(Avisos avisos = {}) : avisos_(std::move(avisos)) {}

  // Checks the opened transport file (its class, "ConteoArticulos") and
  // finds its Conteos section: a missing one or one without lines is told
  // with the system's warning and gives no node.
  static pugi::xml_node Seccion(const clsDatosTransporteXML& archivo);

  // Hands every line of the section to the listener: Iniciado, Progreso
  // once a line, Finalizado. True when every line was read and accepted.
  bool LeerRenglones(pugi::xml_node conteos, IOyenteConteo& oyente);

  // Why the last reading stopped on a line it could not read (empty when it
  // did not).
  const QString& Error() const { return error_; }

  // A count as the file writes it: digits with "." before the fraction,
  // rounded half to even to a whole number that fits 32 bits. No value for
  // anything else.
  static std::optional<qint32> LeerCuenta(const QString& texto);

 private:
  void log(const QString& t) const {
    if (avisos_.log) avisos_.log(t);
  }
  void logOK(bool ok) const {
    if (avisos_.logOK) avisos_.logOK(ok);
  }

  Avisos avisos_;
  QString error_;
};
