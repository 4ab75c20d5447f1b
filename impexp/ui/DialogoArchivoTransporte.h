#pragma once
#include <QDate>
#include <QString>

class QWidget;

// Asks where a new transport package goes: the save dialog titled "Guardar
// Archivo de Transporte", opened on the user's desktop with the proposed
// name (the prefix, a blank, the date as yyyyMMdd and ".velpak"). Choosing
// a file that exists asks before replacing it. The path comes back as the
// user left it (no extension added); empty when cancelled.
class DialogoArchivoTransporte {
 public:
  static QString PedirArchivoDestino(const QString& prefijo, const QDate& hoy, QWidget* propietario);
};
