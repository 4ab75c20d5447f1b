#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The choice of a page printer with the print dialog, among the
// workstation's own printers (CUPS, as Qt lists them). The object keeps
// the current printer: a choice made through it lasts while the caller
// holds it, and the printer it started with is current again when it
// goes.
class DialogosImpresora {
 public:
  // Shows the dialog starting at a printer (and an orientation, -1 not
  // given); the name the user chose, nothing when cancelled.
  using Dialogo =
      std::function<std::optional<QString>(QWidget* propietario, const QString& inicial, int orientacion)>;
  // The installed printers' names, in order.
  using Instaladas = std::function<QStringList()>;
  // Asks the user (Yes/No) whether to try again to set up a printer.
  using Preguntar = std::function<bool(const QString& texto)>;

  // Null arguments: the print dialog, Qt's printer list, the prompt service.
  explicit DialogosImpresora(Dialogo dialogo = nullptr, Instaladas instaladas = nullptr,
                             Preguntar preguntar = nullptr);
  ~DialogosImpresora();
  DialogosImpresora(const DialogosImpresora&) = delete;
  DialogosImpresora& operator=(const DialogosImpresora&) = delete;

  // True when at least one printer is installed; while none is, asks
  // whether to look again (the printers are set up outside the program).
  bool VerificarImpresoraInstalada();
  // The dialog; true and the chosen printer's installed name when accepted.
  bool ShowPrinter(QWidget* propietario, QString& nombreImpresora, int orientacion = -1);
  // Makes the installed printer of exactly that name current.
  bool UbicarImpresora(const QString& dispositivo);
  // The dialog starting from a printer name; the name comes back chosen.
  bool SeleccionarImpresoraSimple(QWidget* padre, QString& nombre);

  const QString& Actual() const { return actual_; }
  const QString& Recordada() const { return recordada_; }

 private:
  Dialogo dialogo_;
  Instaladas instaladas_;
  Preguntar preguntar_;
  QString actual_;
  QString recordada_;
};
