/*
 * Encodes a stereo pair with libvorbis VBR at 2 channels and 44100 Hz and wraps the packets in one
 * Ogg stream, returned as bytes. The three header packets go out first on their own pages. Samples
 * are then fed in 4096-frame chunks, and each finished block is analysed, packed and paged as soon
 * as it appears. If the encoder cannot be set up for the given quality, the result is empty.
 */
#include "content/audio/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace content::audio {

std::vector<uint8_t> encodeOggVorbis(const std::vector<float>& left,
                                     const std::vector<float>& right, float quality) {
    std::vector<uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, 44100, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x48544C31); // fixed serial: same bytes on every run

    // With force set, ogg_stream_flush emits whatever is buffered, even a partial page; otherwise
    // ogg_stream_pageout gives up only full pages.
    auto flush = [&](bool force) {
        ogg_page og;
        while (force ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
            out.insert(out.end(), og.header, og.header + og.header_len);
            out.insert(out.end(), og.body, og.body + og.body_len);
        }
    };
    {
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
        ogg_stream_packetin(&os, &header);
        ogg_stream_packetin(&os, &comments);
        ogg_stream_packetin(&os, &codebooks);
        // Forcing here closes the header pages, so the first audio packet starts a new page, as
        // Ogg Vorbis streams require.
        flush(true);
    }
    const std::size_t total = std::min(left.size(), right.size());
    constexpr std::size_t kChunk = 4096;
    std::size_t pos = 0;
    bool eos = false;
    while (!eos) {
        const std::size_t n = std::min(kChunk, total - pos);
        if (n == 0) {
            // Writing zero samples tells the encoder the input has ended, so it releases its last
            // blocks and marks the end of the stream.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            std::copy(left.begin() + pos, left.begin() + pos + n, buf[0]);
            std::copy(right.begin() + pos, right.begin() + pos + n, buf[1]);
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                flush(false);
                if (op.e_o_s) eos = true;
            }
        }
        if (n == 0) eos = true; // every block of the last call has been written out
    }
    flush(true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

} // namespace content::audio
