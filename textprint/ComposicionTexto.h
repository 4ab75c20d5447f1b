#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class clsJqdImpresoraTexto;

// The template side of the text printer: reading a template into its
// sections, and composing the document and sending it page by page. The
// text printer's CargarPlantilla and Imprimir hand over to these.
namespace ComposicionTexto {

// Replaces the printer's template only when the file was read and every
// section found; tells the user what failed.
bool CargarPlantilla(clsJqdImpresoraTexto& impresora, const QString& RutaArchivo, bool AvisarError);

// False when nothing reached the printer whole: no record set, printer not
// opened, job not started, or bytes or a document the queue refused.
bool Imprimir(clsJqdImpresoraTexto& impresora, QString& NombreDispositivo, int& AgregarCopias,
              bool CopiasIntercaladas, bool PausaPagina);

// One copy of the print as plain text, page by page; nothing when there is
// no record set.
QList<QStringList> Paginas(clsJqdImpresoraTexto& impresora);

}  // namespace ComposicionTexto
