#pragma once
#include <QtGlobal>

class clsDB;
class clsZelVuzazir;

// The windows that the start-up shows, behind this interface so that the
// start-up itself creates no widget (batch runs create none at all). The
// program installs the widget implementation; the defaults show nothing and
// report that what needs a window did not happen.
class IVentanasArranque {
 public:
  virtual ~IVentanasArranque();

  // The splash, shown modally when the screen has enough colours; it
  // closes itself.
  virtual void MostrarSplash(clsZelVuzazir& zel);
  // The one-off database task window for the task kind, shown modally;
  // true when the task ran and committed.
  virtual bool MostrarTareasDB(qint32 tipo, clsDB& db, clsZelVuzazir& zel);
  // The fiscal print queue window, shown modeless; true when a window now
  // keeps the process alive. The one the fiscal printing part installs.
  virtual bool MostrarColaFiscal();

  // The instance the start-up uses when none is given.
  static IVentanasArranque& ninguna();
};
