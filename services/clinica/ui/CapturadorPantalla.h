#pragma once
#include <QImage>
#include <QString>
#include <QVariantList>

class QWidget;
class clsDB;

// Pictures and attachments of the clinic's windows.
namespace CapturadorPantalla {

// The picture held in field `campo` of the first row of `sql` (values bound
// from `valores`) into `imagen`: false, and `imagen` cleared, when there is
// no row, no bytes or bytes that are no picture.
bool CargarImagenDesdeBLOB(clsDB& db, QImage& imagen, const QString& sql, const QVariantList& valores,
                           const QString& campo);

// The window's contents as a picture.
QImage CapturarVentana(QWidget* ventana);

// The file the user chooses to attach, from the documents folder, among the
// attach list's documents, pictures and videos; empty when cancelled.
QString SeleccionarArchivoAdjunto(QWidget* dueno);

}  // namespace CapturadorPantalla
